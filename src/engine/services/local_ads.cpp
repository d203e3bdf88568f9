#include "engine/services/local_ads.h"

#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "engine/services/later.h"

namespace Ostrevan::inline Engine {
namespace {

void Call(std::function<void()> callback) {
    if (callback) callback();
}

}  // namespace

void LocalAds::Initialize(std::function<void(const std::string&)> done) {
    InNextFrame([done] { done("local notices, ready"); });
}

void LocalAds::Load(const std::string&) {
    if (!_pending.IsRunning()) _pending = World::Current().StartStep(Loading());
}

Task LocalAds::Loading() {
    co_await NextFrame();
    _pending = {};
    _loaded = true;
    Call(_listener.loaded);
}

void LocalAds::Show() {
    if (!std::exchange(_loaded, false)) return InNextFrame([failed = _listener.failedToShow] { Call(failed); });
    _pending.Stop();
    _pending = World::Current().StartStep(Showing());
}

Task LocalAds::Showing() {
    _showing = true;
    _restSeconds = kNoticeSeconds;
    Call(present);
    co_await NextFrame();
    Call(_listener.opening);
    while (_showing && _restSeconds > 0) {
        co_await NextFrame();
        _restSeconds -= std::min(Time::RealDeltaTime(), _restSeconds);
    }
    _pending = {};
    if (std::exchange(_showing, false)) Call(_listener.rewarded);
    Call(_listener.closed);
}

}  // namespace Ostrevan::inline Engine
