/*
 * Turns six-digit RGB hex into float colours at compile time and builds every named constant
 * through that one conversion. hex has to stand above the constants, because they are evaluated
 * from it; withAlpha derives a variant from a colour already made. No constant refers to another,
 * so changing one leaves the rest as they are, even where two are equal. As constexpr values in a
 * header they are compiled into the code that uses them, so a changed shade reaches only what is
 * rebuilt.
 */
#pragma once
// The one palette of the project: every colour the world and the UI use, by name, so that a
// theme or a button never invents its own shade. Colours are RGBA in 0..1, written as hex.

#include <cstdint>

#include "platform/graphics/DrawList.h"

namespace engine::palette {

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, and each byte is divided by 255,
// so 0x3D8BFF becomes about (0.239, 0.545, 1.0). Higher bits are masked away: an eight-digit value
// loses its top byte, and opacity comes only from alpha, which is not clamped.
constexpr Colour hex(uint32_t rgb, float alpha = 1.0f) {
    return Colour(float((rgb >> 16) & 0xFF) / 255.0f, float((rgb >> 8) & 0xFF) / 255.0f,
                  float(rgb & 0xFF) / 255.0f, alpha);
}
// Replaces the alpha and does not multiply it: withAlpha(gateGain, 1) is fully opaque although
// gateGain itself has 0.5.
constexpr Colour withAlpha(Colour c, float alpha) {
    return Colour(c.r, c.g, c.b, alpha);
}

// ---- figures ----
constexpr Colour allyBlue = hex(0x3D8BFF);
constexpr Colour allyBlueDark = hex(0x2361C8);
constexpr Colour enemyRed = hex(0xF0463C);
constexpr Colour enemyRedDark = hex(0xB32B25);
constexpr Colour skin = hex(0xFFD2A6);
constexpr Colour eyeWhite = hex(0xFFFFFF);
// The reference figure takes this for its eyes directly, not through FigureColours, so a change
// here shows on figures of every colouring.
constexpr Colour eyeDark = hex(0x1E2235);
constexpr Colour metal = hex(0xCBD3DD);
constexpr Colour metalDark = hex(0x7D8794);
constexpr Colour wood = hex(0xA8693A);
constexpr Colour gold = hex(0xFFC83A);
constexpr Colour leather = hex(0x6E4A32);

// ---- world ----
constexpr Colour road = hex(0x5E6677);
constexpr Colour roadEdge = hex(0xE8EDF4);
constexpr Colour roadMarking = hex(0xFFFFFF);
constexpr Colour grass = hex(0x7CD957);
constexpr Colour grassDark = hex(0x52B33A);
constexpr Colour sand = hex(0xF3D48B);
constexpr Colour sandDark = hex(0xDDAE63);
constexpr Colour snow = hex(0xF2F7FF);
constexpr Colour ice = hex(0xB9E1F5);
constexpr Colour night = hex(0x283063);
constexpr Colour nightGround = hex(0x3A4A7C);
constexpr Colour rock = hex(0x9BA3AE);
constexpr Colour leaf = hex(0x3FAE4A);
constexpr Colour trunk = hex(0x8A5A33);
constexpr Colour hazard = hex(0xFF3B30);
constexpr Colour hazardStripe = hex(0xFFD23F);
constexpr Colour gateGain = hex(0x3FA0FF, 0.5f);
constexpr Colour gateLoss = hex(0xFF4D4D, 0.5f);

// ---- skies of the four themes: top, horizon (which is also the fog colour) ----
constexpr Colour meadowSkyTop = hex(0x4FA3F7);
constexpr Colour meadowSkyHorizon = hex(0xCDE9FF);
constexpr Colour desertSkyTop = hex(0x5FB4E8);
constexpr Colour desertSkyHorizon = hex(0xFBE6C2);
constexpr Colour snowSkyTop = hex(0x8FB8E6);
constexpr Colour snowSkyHorizon = hex(0xEEF4FB);
constexpr Colour nightSkyTop = hex(0x141A3C);
constexpr Colour nightSkyHorizon = hex(0x4B4C8C);

// ---- UI ----
constexpr Colour backdrop = hex(0x000000, 0.55f);
constexpr Colour panel = hex(0xFFF4E0);
constexpr Colour panelBottom = hex(0xF5DDB8);
constexpr Colour panelBorder = hex(0x4A3568);
constexpr Colour panelHeader = hex(0x7B5CD6);
// A button hue has three shades that darken from the plain name through Bottom to Base; here the
// green byte falls from 0xD6 to 0xB5 to 0x8A. Keep that order when changing one of them.
constexpr Colour buttonGreen = hex(0x63D64C);
constexpr Colour buttonGreenBottom = hex(0x43B534);
constexpr Colour buttonGreenBase = hex(0x2E8A25);
constexpr Colour buttonBlue = hex(0x4DB0FF);
constexpr Colour buttonBlueBottom = hex(0x2E8BEA);
constexpr Colour buttonBlueBase = hex(0x1F5FB0);
constexpr Colour buttonOrange = hex(0xFFB43D);
constexpr Colour buttonOrangeBottom = hex(0xFF9421);
constexpr Colour buttonOrangeBase = hex(0xC76A12);
constexpr Colour buttonRed = hex(0xFF6259);
constexpr Colour buttonRedBottom = hex(0xE8443B);
constexpr Colour buttonRedBase = hex(0xA82A23);
constexpr Colour buttonGrey = hex(0xC4CAD4);
constexpr Colour buttonGreyBottom = hex(0xA6AEBB);
constexpr Colour buttonGreyBase = hex(0x6F7785);
constexpr Colour textWhite = hex(0xFFFFFF);
constexpr Colour textDark = hex(0x3A2D52);
// Has the same value as adMark, but the two change independently.
constexpr Colour textGold = hex(0xFFD84A);
constexpr Colour textOutline = hex(0x2A1F40);
constexpr Colour progressTrack = hex(0x3B3158);
constexpr Colour progressFill = hex(0x7EE05A);
constexpr Colour progressFillBottom = hex(0x4DBA3C);
constexpr Colour splashBottom = hex(0x3E2C8A);
constexpr Colour coin = hex(0xFFC93C);

// ---- the sandbox's test ads: one colour for each network, and their marks ----
constexpr Colour adAdmob = hex(0x2F6FDE);
constexpr Colour adAdmobLow = hex(0x1F8A82);
constexpr Colour adIronsource = hex(0x6C3FD1);
constexpr Colour adMytarget = hex(0xD9482B);
constexpr Colour adYandex = hex(0xC98A0B);
constexpr Colour adGadsme = hex(0x178F5A);
constexpr Colour adAdverty = hex(0x3D4A7A);
constexpr Colour adOdeeo = hex(0xC2336A);
constexpr Colour adAudiomob = hex(0x4F6BE8);
constexpr Colour adUnknownNetwork = hex(0x5A5E70);
constexpr Colour adCard = hex(0xFFFFFF, 0.14f);
constexpr Colour adMark = hex(0xFFD84A);  // the "Test ad" tag
constexpr Colour adShade = hex(0x000000, 0.35f);

}  // namespace engine::palette
