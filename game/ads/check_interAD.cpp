/*
 * Waits in real time, then raises the flag menu_start_ads consumes.
 */
#include "game/ads/check_interAD.h"

#include "game/core/Statics.h"

eng::Routine IEnum_check_interAD() {
    co_await eng::wait_realtime(kInterAdRealSeconds);
    Statics::is_to_show_interAD = true;
}
