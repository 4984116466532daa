#include "pagefetcher.h"

#include "backend.h"

#include <QTimer>

#include <utility>

namespace {

// QNetworkReply::UnknownNetworkError.
constexpr qint32 NoNetworkBackEnd = 99;

// Stands in for the network back end when it cannot be loaded.
class FailingFetcher : public PageFetcher
{
public:
    FailingFetcher()
    {
        answer.setSingleShot(true);
        answer.callOnTimeout([this] { failed(NoNetworkBackEnd); });
    }

    void Get(const QString &, qint64, Received, Failed failed) override
    {
        this->failed = std::move(failed);
        answer.start(0);
    }

    void GiveUp() override { answer.stop(); }

private:
    QTimer answer;
    Failed failed;
};

CreatePageFetcher *creator = nullptr;

} // namespace

namespace PageFetching {

PageFetcher *NewFetcher()
{
    if (creator)
        return creator();
    static CreatePageFetcher *const backEnd = reinterpret_cast<CreatePageFetcher *>(
        ResolveBackEnd("glyphtrain_network", CreatePageFetcherSymbol));
    return backEnd ? backEnd() : new FailingFetcher;
}

void setCreator(CreatePageFetcher *create)
{
    creator = create;
}

} // namespace PageFetching
