// The three back ends load by the one loader: each module gives its own
// interface, and a module that is missing, damaged, unreadable or another
// module under its name gives no back end but an error that names the file
// and says what is wrong.
#include "backend.h"
#include "helpprinting.h"
#include "pagefetcher.h"
#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class tst_BackEnds : public QObject
{
    Q_OBJECT

private slots:
    void eachModuleGivesItsInterface();
    void brokenModuleIsAnErrorInWords_data();
    void brokenModuleIsAnErrorInWords();
};

namespace {

// Where the build puts the modules.
const QString Modules = QStringLiteral(GLYPHTRAIN_MODULES);

QString moduleFile(const QString &folder, const char *name)
{
    return QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".so"));
}

} // namespace

void tst_BackEnds::eachModuleGivesItsInterface()
{
    BackEnd<SoundLoader> sound("glyphtrain_soundeffect", {Modules});
    BackEnd<PageFetcherFactory> network("glyphtrain_network", {Modules});
    BackEnd<HelpPrinter> printing("glyphtrain_printing", {Modules});
    QVERIFY2(sound.get(), qPrintable(sound.error()));
    QVERIFY2(network.get(), qPrintable(network.error()));
    QVERIFY2(printing.get(), qPrintable(printing.error()));
    // The first folder that holds the module counts.
    QTemporaryDir empty;
    BackEnd<HelpPrinter> second("glyphtrain_printing", {empty.path(), Modules});
    QVERIFY(second.get());
}

void tst_BackEnds::brokenModuleIsAnErrorInWords_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("error"); // the error starts with the file's path, then this
    QTest::newRow("missing") << "missing" << " is missing: it is in none of ";
    QTest::newRow("not a library") << "text" << " cannot be loaded: ";
    QTest::newRow("cut in its headers") << "cut 1024" << " cannot be loaded: ";
    QTest::newRow("cut in its code") << "cut 16384" << " cannot be loaded: ";
    QTest::newRow("unreadable") << "unreadable" << " cannot be loaded: ";
    QTest::newRow("the sound module under the printing module's name")
        << "other module" << " is not the module it should be: it does not give glyphtrain.HelpPrinter/1.";
}

void tst_BackEnds::brokenModuleIsAnErrorInWords()
{
    QFETCH(QString, how);
    QFETCH(QString, error);
    if (how == u"unreadable" && geteuid() == 0)
        QSKIP("root reads any file");
    QTemporaryDir folder;
    const QString path = moduleFile(folder.path(), "glyphtrain_printing");
    QFile real(moduleFile(Modules, "glyphtrain_printing"));
    QVERIFY(real.open(QIODevice::ReadOnly));
    QFile broken(path);
    if (how == u"other module") {
        QVERIFY(QFile::copy(moduleFile(Modules, "glyphtrain_soundeffect"), path));
    } else if (how != u"missing") {
        QVERIFY(broken.open(QIODevice::WriteOnly));
        if (how == u"text")
            broken.write("no module at all\n");
        else if (how.startsWith(u"cut "))
            broken.write(real.read(how.mid(4).toLongLong()));
        else
            broken.write(real.readAll());
        broken.close();
        if (how == u"unreadable")
            QVERIFY(broken.setPermissions(QFileDevice::WriteOwner));
    }

    BackEnd<HelpPrinter> printing("glyphtrain_printing", {folder.path()});
    QVERIFY(!printing.get());
    const QString named = how == u"missing" || how == u"other module"
                              ? QStringLiteral("glyphtrain_printing")
                              : QDir::toNativeSeparators(QFileInfo(path).canonicalFilePath());
    QVERIFY2(printing.error().startsWith(named + error), qPrintable(printing.error()));
    // Tried once: the next use gives the same answer without loading again.
    QVERIFY(!printing.get());
}

QTEST_GUILESS_MAIN(tst_BackEnds)
#include "tst_backends.moc"
