// The single-instance rule: a window class has at most one open instance, found
// already while its own Open handler runs, kept by Hide and ended by Close.
#include "singlewindow.h"
#include "testsupport.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

// A window that counts every Event_Open in a static and records what instance() gives while its
// open handler runs; its line edit shows whether contents survive Hide and Close.
class Probe : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    Probe() : edit(new QLineEdit(this)) {}
    static Probe *instance() { return windowInstance<Probe>(); }

    void Event_Open() override
    {
        ++opens;
        foundDuringOpen = Probe::instance();
    }

    QLineEdit *edit;
    Probe *foundDuringOpen = nullptr;
    // One count shared by all Probes, zeroed by init before each test.
    static inline int opens = 0;
};

// A window whose visibleWhenMade() returns false, so instance() makes it without showing it.
class HiddenProbe : public SingleWindow<QWidget>
{
    Q_OBJECT

public:
    HiddenProbe() { setWindowSettings(QStringLiteral("Hidden"), 100, 100, NoButtons); }
    static HiddenProbe *instance() { return windowInstance<HiddenProbe>(); }
    bool visibleWhenMade() const override { return false; }
};

class tst_WindowRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void oneInstanceFoundDuringItsOpen();
    void hideKeepsTheInstanceAndItsContents();
    void closeEndsTheInstanceAtOnce();
    void invisibleLayoutStaysHidden();
};

void tst_WindowRegistry::init()
{
    Probe::opens = 0;
}

void tst_WindowRegistry::cleanup()
{
    // Destroying every registered window after each test means the next test's instance() builds a
    // new window.
    WindowRegistry::destroyAll();
}

void tst_WindowRegistry::oneInstanceFoundDuringItsOpen()
{
    QCOMPARE(WindowRegistry::find<Probe>(), nullptr);
    Probe *first = Probe::instance();
    QCOMPARE(WindowRegistry::find<Probe>(), first);
    // Finding one class does not find another: no HiddenProbe has been made here.
    QCOMPARE(WindowRegistry::find<HiddenProbe>(), nullptr);
    // The window is already registered when its Event_Open runs, so instance() called from there
    // returns it instead of making a second one.
    QCOMPARE(first->foundDuringOpen, first);
    QCOMPARE(Probe::instance(), first);
    QCOMPARE(Probe::opens, 1);
    QVERIFY(first->isVisible());
    QCOMPARE(WindowRegistry::windows().size(), 1);
}

void tst_WindowRegistry::hideKeepsTheInstanceAndItsContents()
{
    Probe *probe = Probe::instance();
    probe->edit->setText(QStringLiteral("kept"));
    probe->Hide();
    QVERIFY(!probe->isVisible());
    QCOMPARE(Probe::instance(), probe);
    // Show brings back the same object with its text; Event_Open does not run again, so opens
    // stays 1.
    Probe::instance()->Show();
    QVERIFY(probe->isVisible());
    QCOMPARE(probe->edit->text(), QStringLiteral("kept"));
    QCOMPARE(Probe::opens, 1);
}

void tst_WindowRegistry::closeEndsTheInstanceAtOnce()
{
    QPointer<Probe> first = Probe::instance();
    first->edit->setText(QStringLiteral("lost"));
    // Close takes the window out of the registry before the deferred delete, so instance() at once
    // makes a fresh window with an empty edit and a second Event_Open.
    first->Close();
    // Gone from the registry before the deferred delete has happened.
    QVERIFY(WindowRegistry::windows().isEmpty());
    QCOMPARE(WindowRegistry::find<Probe>(), nullptr);
    Probe *second = Probe::instance();
    QVERIFY(second != first.data());
    QCOMPARE(second->edit->text(), QString());
    QCOMPARE(Probe::opens, 2);
    WAIT_VERIFY(first.isNull());
    // Deleting the old window later does not remove the new one from the registry.
    QCOMPARE(Probe::instance(), second);
}

void tst_WindowRegistry::invisibleLayoutStaysHidden()
{
    HiddenProbe *hidden = HiddenProbe::instance();
    QVERIFY(!hidden->isVisible());
    QCOMPARE(HiddenProbe::instance(), hidden);
}

QTEST_MAIN(tst_WindowRegistry)
#include "tst_windowregistry.moc"
