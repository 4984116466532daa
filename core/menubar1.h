#pragma once

#include "menubarmodel.h"

// The main menu bar: File, Edit, Sound, High Scores, Check For Update and the
// help menu. One instance, made on first use and kept until the program ends;
// the application and the main window carry the same one.
class MenuBar1 : public SingleMenuBar<MenuBar1>
{
public:
    QAction *SoundOn() const { return item(QStringLiteral("SoundOn")); }
    QAction *SoundOff() const { return item(QStringLiteral("SoundOff")); }
    // The check mark on "On" or on "Off": the two are exclusive.
    void markSound(bool on) const { (on ? SoundOn() : SoundOff())->setChecked(true); }
    // The quit command's shortcut works in a modal box too, as in every window
    // of the game: the box blocks every other window while it waits.
    void offerQuit(QWidget *box) const;

private:
    friend class SingleMenuBar<MenuBar1>;
    MenuBar1();

    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
};
