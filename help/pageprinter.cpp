#include "pageprinter.h"

#include "textfunctions.h"
#include "yieldpoint.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// Page layout in points, the unit of the page painter.
constexpr qreal BodyLeft = 36;
constexpr qreal BodyTop = 36;
constexpr qreal BodyWidth = 492;
constexpr qreal BodyHeight = 672;
constexpr qreal FooterBaseline = 720;
constexpr qreal PageNumberLeft = 40;
constexpr qreal TimeStampLeft = 100;

std::unique_ptr<QPrinter> systemPrintDialog()
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

HelpPrinting::PrintDialog printDialog = systemPrintDialog;

// One unit of the page painter is one point, so a 10-point font is 10 units high.
QFont pageFont(const QString &family, bool bold)
{
    QFont font(family);
    font.setPixelSize(10);
    font.setBold(bold);
    return font;
}

// Lays a text out at a fixed width and draws it in blocks of a fixed height,
// each block going on with the line after the last one drawn, so every line is
// drawn once, whole, inside one block. The text takes the font and colour that
// the painter had when the printer was made.
class StyledTextPrinter
{
public:
    StyledTextPrinter(const QString &text, const QPainter &painter, qreal width, qreal blockHeight)
        : colour(painter.pen().color()), blockHeight(blockHeight)
    {
        document.setDocumentMargin(0);
        document.setUseDesignMetrics(true);
        document.setDefaultFont(painter.font());
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(option);
        document.setPlainText(text);
        document.setTextWidth(width);
        document.documentLayout()->documentSize(); // lays out every paragraph now
        paragraph = document.begin();
        skipEmptyLayouts();
    }

    bool atEnd() const { return !paragraph.isValid(); }

    void DrawBlock(QPainter &painter, qreal x, qreal y)
    {
        painter.save();
        painter.setPen(colour);
        qreal blockTop = 0;
        bool first = true;
        while (!atEnd()) {
            const QTextLayout *layout = paragraph.layout();
            const QTextLine line = layout->lineAt(lineInParagraph);
            const qreal top = layout->position().y() + line.y();
            if (first)
                blockTop = top;
            // A line that would cross the block's bottom edge starts the next
            // block; the first line of a block always goes in, or a line
            // taller than a block would never be drawn.
            else if (top + line.height() - blockTop > blockHeight)
                break;
            first = false;
            line.draw(&painter, QPointF(x, y - blockTop) + layout->position());
            if (++lineInParagraph >= layout->lineCount()) {
                paragraph = paragraph.next();
                lineInParagraph = 0;
                skipEmptyLayouts();
            }
        }
        painter.restore();
    }

private:
    void skipEmptyLayouts()
    {
        while (paragraph.isValid() && paragraph.layout()->lineCount() == 0)
            paragraph = paragraph.next();
    }

    QTextDocument document;
    QColor colour;
    qreal blockHeight;
    QTextBlock paragraph;
    int lineInParagraph = 0;
};

void drawFooter(QPainter &g, qint32 pageNumber, const QString &timeStamp)
{
    g.save();
    g.setFont(pageFont(QStringLiteral("Arial"), false));
    g.drawText(QPointF(PageNumberLeft, FooterBaseline), QStringLiteral("page ") + Str(pageNumber));
    g.drawText(QPointF(TimeStampLeft, FooterBaseline), timeStamp);
    g.restore();
}

} // namespace

namespace HelpPrinting {

void setPrintDialogStandIn(PrintDialog dialog)
{
    printDialog = dialog ? std::move(dialog) : PrintDialog(systemPrintDialog);
}

} // namespace HelpPrinting

void PagePrinter::Print(const std::function<QString()> &text, const QString &timeStamp)
{
    qint32 pageNumber = 1;

    if (const std::unique_ptr<QPrinter> printer = printDialog()) {
        QPainter g(printer.get());
        const qreal dotsPerPoint = printer->resolution() / 72.0;
        g.scale(dotsPerPoint, dotsPerPoint);
        g.setFont(pageFont(QStringLiteral("Courier"), true));
        g.setPen(Qt::black);
        StyledTextPrinter stp(text(), g, BodyWidth, BodyHeight);
        YieldPoint yieldPoint;
        while (!stp.atEnd()) {
            stp.DrawBlock(g, BodyLeft, BodyTop);
            if (!stp.atEnd()) {
                drawFooter(g, pageNumber, timeStamp);
                ++pageNumber;
                printer->newPage();
            }
            yieldPoint.pass();
        }
        drawFooter(g, pageNumber, timeStamp);
    }
}
