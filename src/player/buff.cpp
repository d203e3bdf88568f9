/*
 * Times a buff from its stored start in server time; the duration is read from the buff table at
 * each call.
 */
#include "player/buff.h"

#include "player/server_time_util.h"

namespace Ostrevan {

void Buff::Update() {
    timer = ServerTimeUtil::instance()->GetUnixtime();
}

int Buff::GetEndTime() const {
    return timer + DbBuff::instance()->GetInt(type, DbBuff_Int::time);
}

// With a duration of 600, 200 elapsed leaves 400, and 700 elapsed leaves 0.
int Buff::GetRestTime() const {
    return std::max(
        DbBuff::instance()->GetInt(type, DbBuff_Int::time) - ServerTimeUtil::instance()->GetElapsedTime(timer), 0);
}

}  // namespace Ostrevan
