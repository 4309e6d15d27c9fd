#pragma once
// Typed properties over the game's own options and progress counters in the settings store.
// Reading a property reads its key with the property's default; assigning it (the overload that
// takes a value) writes the key at once. Keys and defaults are listed in foundation/GameKeys.h.

#include <string>

namespace muster {

class PlayerPrefsUtil {
  public:
    PlayerPrefsUtil() = delete;

    static std::string Yesterday();
    static void Yesterday(const std::string& value);
    static std::string chessInfo();
    static void chessInfo(const std::string& value);
    static int countTypeLevelEnemy();
    static void countTypeLevelEnemy(int value);
    static int countTurningLevel();
    static void countTurningLevel(int value);
    static int currentModeGame();
    static void currentModeGame(int value);
    static int countTheme();
    static void countTheme(int value);
    static int firstTime();
    static void firstTime(int value);
    static int countShowTutorial();
    static void countShowTutorial(int value);
    static int countLose();
    static void countLose(int value);
    static int countPlayNormal();
    static void countPlayNormal(int value);
    static int MusicSetting();
    static void MusicSetting(int value);
    static int VibrationSetting();
    static void VibrationSetting(int value);
    static int countShowSupply();
    static void countShowSupply(int value);
    static int showAdAfterLevel();
    static void showAdAfterLevel(int value);
    static std::string mapdata();
    static void mapdata(const std::string& value);
    static int Count4Hard3();
    static void Count4Hard3(int value);
    static int Count4Hard4();
    static void Count4Hard4(int value);
    static int IsSecondPlay();
    static void IsSecondPlay(int value);
    static int IsMoveFollowATouch();
    static void IsMoveFollowATouch(int value);
    static float maxMoveWhen1();
    static void maxMoveWhen1(float value);
    static int ActiveChooseLanguagecf();
    static void ActiveChooseLanguagecf(int value);
    static int ActiveChooseAgecf();
    static void ActiveChooseAgecf(int value);
    static std::string LinkYoutobeConfig();
    static void LinkYoutobeConfig(const std::string& value);
    static int Loadingcf();
    static void Loadingcf(int value);
    static int nativeSettingcf();
    static void nativeSettingcf(int value);
    static int nativeLuckySpincf();
    static void nativeLuckySpincf(int value);
};

}  // namespace muster
