#include "httppagefetcher.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <utility>

namespace {

class HttpPageFetcher : public PageFetcher
{
public:
    ~HttpPageFetcher() override { giveUpRequest(); }

    void Get(const QString &url, qint64 maxBytes, Received received, Failed failed) override
    {
        giveUpRequest();
        this->maxBytes = maxBytes;
        pageReceived = std::move(received);
        fetchFailed = std::move(failed);
        reply = hp.get(QNetworkRequest(QUrl(url)));
        // The body is taken as it arrives, so that Qt holds no more of it than this.
        reply->setReadBufferSize(64 * 1024);
        QObject::connect(reply, &QNetworkReply::readyRead, &hp, [this] { replyRead(); });
        QObject::connect(reply, &QNetworkReply::finished, &hp, [this] { replyFinished(); });
        // Qt 6.4 reports some errors without ever finishing the reply (a
        // compressed body it cannot unpack). The error is answered from the
        // event loop, unless the reply has finished by then.
        QObject::connect(reply, &QNetworkReply::errorOccurred, &hp, [this, failing = QPointer(reply)] {
            QMetaObject::invokeMethod(
                &hp, [this, failing] { if (failing && failing == reply) replyFailed(); }, Qt::QueuedConnection);
        });
    }

    void GiveUp() override { giveUpRequest(); }

private:
    // The check runs over plain HTTP: a server, or anyone on the way, that sends
    // more than any update document holds is given up as a failed check.
    void replyRead()
    {
        if (received.size() + reply->bytesAvailable() > maxBytes) {
            giveUpRequest();
            received.clear();
            fetchFailed(QNetworkReply::UnknownContentError);
            return;
        }
        received += reply->readAll();
    }

    void replyFinished()
    {
        replyRead();
        if (!reply)
            return;
        QNetworkReply *finished = reply;
        reply = nullptr;
        finished->deleteLater();
        if (finished->error() != QNetworkReply::NoError)
            fetchFailed(finished->error());
        else
            pageReceived(std::exchange(received, QByteArray()));
    }

    void replyFailed()
    {
        const QNetworkReply::NetworkError code = reply->error();
        giveUpRequest();
        received.clear();
        fetchFailed(code);
    }

    void giveUpRequest()
    {
        if (!reply)
            return;
        reply->disconnect(&hp);
        reply->abort();
        reply->deleteLater();
        reply = nullptr;
    }

    QNetworkAccessManager hp;
    QNetworkReply *reply = nullptr;
    QByteArray received;
    qint64 maxBytes = 0;
    Received pageReceived;
    Failed fetchFailed;
};

} // namespace

PageFetcher *HttpPageFetchers::NewFetcher()
{
    return new HttpPageFetcher;
}
