#pragma once

#include "menubarmodel.h"

// The Help window's menu bar: File ("Quit", "Print Help") and Edit. One
// instance, made with the first Help window and kept until the program ends;
// every Help window of a run carries the same one.
class MenuBar2 : public SingleMenuBar<MenuBar2>
{
private:
    friend class SingleMenuBar<MenuBar2>;
    MenuBar2();

    void Untitled0();
    void Untitled1();
};
