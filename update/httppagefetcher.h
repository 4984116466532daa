#pragma once

#include "pagefetcher.h"

// The network back end: pages fetched with QNetworkAccessManager. Built as a
// module of its own (glyphtrain_network), loaded by the first update check.
class HttpPageFetchers : public QObject, public PageFetcherFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID GLYPHTRAIN_PAGE_FETCHER_FACTORY_IID)
    Q_INTERFACES(PageFetcherFactory)

public:
    PageFetcher *NewFetcher() override;
};
