#include "app/localisation/MutilLanguage.h"

#include "platform/analytics/ServiceReports.h"

namespace muster {

void MutilLanguage::initRes() {
    engine::ServiceReports::sdk("MutilLanguage", "initRes");
}

}  // namespace muster
