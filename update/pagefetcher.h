#pragma once

#include <QByteArray>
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

// The real fetcher lives in the network back end, a module beside the program
// (httppagefetcher.cpp) that is loaded by the first update check: starting the
// game does not load the network libraries. Its one entry point:
using CreatePageFetcher = PageFetcher *();
inline constexpr char CreatePageFetcherSymbol[] = "glyphtrainCreatePageFetcher";

namespace PageFetching {

// A new fetcher from the network back end; when that cannot be loaded, one
// whose every fetch fails.
PageFetcher *NewFetcher();

// Replaces the back end's entry point (tests link the back end in); nullptr
// brings back the module.
void setCreator(CreatePageFetcher *create);

} // namespace PageFetching
