#include "app/localisation/MutilLanguage.h"

#include "foundation/PlayerPrefsBase.h"
#include "platform/analytics/ServiceReports.h"

namespace muster {

void MutilLanguage::initRes() {
    engine::ServiceReports::sdk("MutilLanguage", "initRes");
}

void MutilLanguage::setLang(const std::string& lang) {
    PlayerPrefsBase::Instance().setString("mem_set_lang", lang);
    initRes();
}

}  // namespace muster
