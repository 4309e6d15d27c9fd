/*
 * Makes this component the shared instance unless one is already registered.
 */
#include "services/analytics/AdjustHelper.h"

namespace muster {

void AdjustHelper::awake() {
    if (!Instance()) Registration::claim(*this);
    isInit = false;
}

}  // namespace muster
