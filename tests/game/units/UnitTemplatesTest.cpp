// The battle's unit content as it is loaded: every unit of both sides and every support unit
// has what the fight needs, and each level is worth more than the two it is merged from.
#include <gtest/gtest.h>

#include "content/BattleUnits.h"
#include "game/GameFixture.h"

using namespace muster;
using gametest::GameFixture;

namespace {
class UnitTemplatesTest : public GameFixture {};
}  // namespace

TEST_F(UnitTemplatesTest, EveryUnitTemplateHasWhatTheFightNeeds) {
    start({{"check_firstplay", 1}});
    std::vector<std::string> errors;
    for (content::Side side : {content::Side::Ally, content::Side::Enemy})
        for (const ChessInfo& info : content::unitTable(side))
            for (const std::string& e : content::checkUnitTemplate(*app, info.templatePath))
                errors.push_back(e);
    for (const ChessInfo& info : content::supportTable())
        for (const std::string& e : content::checkUnitTemplate(*app, info.templatePath)) errors.push_back(e);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(content::unitTable(content::Side::Ally).size(), 22u);
    EXPECT_EQ(content::designedArmies().size(), 12u);
}

TEST_F(UnitTemplatesTest, TheChecksNameAMissingTemplate) {
    start({{"check_firstplay", 1}});
    auto errors = content::checkUnitTemplate(*app, "Characters/Nobody");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Characters/Nobody: no such template");
}

TEST(UnitTable, EachLevelOutweighsTwoOfTheOneBelow) {
    auto errors = content::checkUnitTable();
    EXPECT_TRUE(errors.empty()) << errors.front();
}
