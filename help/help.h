#pragma once

#include "singlewindow.h"

#include <QMainWindow>

class QPlainTextEdit;

// The help text as built into the program: three paragraphs joined by two
// carriage returns, no line end after the last.
QString HelpText();

// Shows the help text in an editable text area. Nothing typed into it is
// kept: the next Help window starts from the built-in text again.
class Help : public SingleWindow<QMainWindow>
{
    Q_OBJECT

public:
    Help();
    static Help *instance() { return windowInstance<Help>(); }

    QPlainTextEdit *TextArea1;

    bool _FilePrintHelp_Action();

private:
    void Layout();
    void CreateControls();
    void AddMenuHandlers();
};
