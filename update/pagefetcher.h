#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

// Fetches one page at a time over HTTP. Exactly one answer comes for each
// fetch, later, from the event loop: the page, or the error code (numbered as
// QNetworkReply's errors); a page longer than maxBytes is given up as a
// failed fetch. Giving up a fetch means no answer comes for it.
class PageFetcher
{
public:
    using Received = std::function<void(const QByteArray &page)>;
    using Failed = std::function<void(qint32 code)>;

    virtual ~PageFetcher() = default;
    virtual void Get(const QString &url, qint64 maxBytes, Received received, Failed failed) = 0;
    virtual void GiveUp() = 0;
};

// Makes fetchers. The real one is the network back end (httppagefetcher.h),
// loaded by the first update check: starting the game does not load the
// network libraries.
class PageFetcherFactory
{
public:
    virtual ~PageFetcherFactory() = default;
    virtual PageFetcher *NewFetcher() = 0;
};

#define GLYPHTRAIN_PAGE_FETCHER_FACTORY_IID "glyphtrain.PageFetcherFactory/1"
Q_DECLARE_INTERFACE(PageFetcherFactory, GLYPHTRAIN_PAGE_FETCHER_FACTORY_IID)

namespace PageFetching {

// A new fetcher from the network back end; nullptr when that cannot be
// loaded, and `error` then says why.
PageFetcher *NewFetcher(QString *error);

// Makes the fetchers in place of the network back end (tests link the back
// end in); nullptr brings the back end back.
void setNetworkStandIn(PageFetcherFactory *network);

} // namespace PageFetching
