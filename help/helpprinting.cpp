#include "helpprinting.h"

#include "help.h"
#include "textfunctions.h"
#include "windowregistry.h"
#include "yieldpoint.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QLocale>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Page layout in points, the unit of the page painter.
constexpr qreal BodyLeft = 36;
constexpr qreal BodyTop = 36;
constexpr qreal BodyWidth = 492;
constexpr qreal BodyHeight = 672;
constexpr qreal FooterBaseline = 720;
constexpr qreal PageNumberLeft = 40;
constexpr qreal TimeStampLeft = 100;
// Keeps the clip of a block off its edges; far less than a line's height.
constexpr qreal EdgeGap = 0.5;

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
// each block going on where the one before ended. A line never straddles two
// blocks. The text takes the font and colour that the painter had when the
// printer was made.
class StyledTextPrinter
{
public:
    StyledTextPrinter(const QString &text, const QPainter &painter, qreal width, qreal blockHeight)
        : colour(painter.pen().color())
    {
        document.setDocumentMargin(0);
        document.setUseDesignMetrics(true);
        document.setDefaultFont(painter.font());
        QTextOption option = document.defaultTextOption();
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document.setDefaultTextOption(option);
        document.setPlainText(text);
        // Last: setting the text width after the page size would drop the page
        // height and leave the whole text in one block.
        document.setPageSize(QSizeF(width, blockHeight));
    }

    bool atEnd() const { return nextBlock >= document.pageCount(); }

    void DrawBlock(QPainter &painter, qreal x, qreal y)
    {
        const QSizeF block = document.pageSize();
        const qreal top = nextBlock * block.height();
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, colour);
        // Only the block's own lines. The layout also draws the lines that
        // merely touch the clip, such as the next block's first line, which
        // starts on this block's bottom edge; so the clip stays off both edges.
        context.clip = QRectF(0, top, block.width(), block.height()).adjusted(0, EdgeGap, 0, -EdgeGap);
        painter.save();
        painter.translate(x, y - top);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        ++nextBlock;
    }

private:
    QTextDocument document;
    QColor colour;
    int nextBlock = 0;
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

void setPrintDialog(PrintDialog dialog)
{
    printDialog = dialog ? std::move(dialog) : PrintDialog(systemPrintDialog);
}

} // namespace HelpPrinting

void PrintHelpText()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale = QLocale::system();
    const QString timeStamp = locale.toString(now.time(), QLocale::ShortFormat) + QStringLiteral(", ")
                              + locale.toString(now.date(), QLocale::ShortFormat);
    qint32 pageNumber = 1;

    if (const std::unique_ptr<QPrinter> printer = printDialog()) {
        QPainter g(printer.get());
        const qreal dotsPerPoint = printer->resolution() / 72.0;
        g.scale(dotsPerPoint, dotsPerPoint);
        g.setFont(pageFont(QStringLiteral("Courier"), true));
        g.setPen(Qt::black);
        StyledTextPrinter stp(Help::instance()->TextArea1->toPlainText(), g, BodyWidth, BodyHeight);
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

    // Only an open window is closed: a cancelled print never makes one.
    if (Help *help = WindowRegistry::find<Help>())
        help->Close();
}
