#include "pagefetcher.h"

#include "backend.h"

namespace {

PageFetcherFactory *networkStandIn = nullptr;

} // namespace

namespace PageFetching {

PageFetcher *NewFetcher(QString *error)
{
    if (networkStandIn)
        return networkStandIn->NewFetcher();
    static BackEnd<PageFetcherFactory> network("glyphtrain_network");
    if (PageFetcherFactory *fetchers = network.get())
        return fetchers->NewFetcher();
    *error = network.error();
    return nullptr;
}

void setNetworkStandIn(PageFetcherFactory *network)
{
    networkStandIn = network;
}

} // namespace PageFetching
