/*
 * Hands out fetchers from the glyphtrain_network back end, loaded through one function-local
 * static BackEnd on the first call; error is written only when loading fails.
 */
#include "pagefetcher.h"

#include "backend.h"

namespace PageFetching {

PageFetcher *NewFetcher(QString *error)
{
    static BackEnd<PageFetcherFactory> network("glyphtrain_network");
    if (PageFetcherFactory *fetchers = network.get())
        return fetchers->NewFetcher();
    *error = network.error();
    return nullptr;
}

void setNetworkStandIn(PageFetcherFactory *network)
{
    BackEnd<PageFetcherFactory>::setStandIn(network);
}

} // namespace PageFetching
