#pragma once

#include "singlewindow.h"

#include <QDialog>

#include <memory>

class PageFetcher;
class QLabel;
class QProgressBar;
class QPushButton;

// The update check: a movable modal window that fetches the update document
// as it opens, compares the version it names with the running one, and says
// the version is current or offers the other one.
class updateWindow : public SingleWindow<QDialog>
{
    Q_OBJECT

public:
    updateWindow();
    ~updateWindow() override;
    static updateWindow *instance() { return windowInstance<updateWindow>(); }

    // Where tests serve the update document ("127.0.0.1:port") in place of
    // the maker's host; "" brings the maker's host back.
    static void setHostStandIn(const QString &hostAndPort);

    QLabel *StaticText1;
    QProgressBar *ProgressBar1;
    std::unique_ptr<PageFetcher> hp;
    QPushButton *PushButton1;

    void hp_PageReceived(const QString &content);
    void hp_Error(qint32 code);
    void PushButton1_Action();
    void Event_Open() override;
    void askUpgrade(const QString &newVersion, const QString &description, const QString &downloadURL,
                    bool isFree);

    // Every way of closing the window ends here (Cancel, the close box,
    // Escape), so the request is given up whichever it was.
    void done(int result) override;

private:
    void tellNetworkMissing();

    // Why there is no fetcher, when the network back end cannot be loaded.
    QString networkMissing;
};
