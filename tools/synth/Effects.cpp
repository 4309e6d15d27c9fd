// The effects. Each is short and quiet by design (peaks well below full scale, most under half
// a second), since several sound at once over the music; the ones heard many times a second in
// a big crowd (joining, dying) are the shortest and softest.

#include <cmath>

#include "Clips.h"
#include "Drums.h"
#include "Voice.h"

namespace synth {

namespace {

Buffer finish(Buffer sound, float peakDecibels) {
    fadeEnds(sound, 0.001f, 0.01f);
    normalise(sound, peakDecibels);
    return sound;
}

float hz(const char* note) {
    return semitonesToHz(float(*noteSemitones(note)));
}

// A struck bell: frequency modulation that mellows as it fades.
Voice bell(float ratio = 3.5f, float index = 2, float decay = 0.35f) {
    Voice v;
    v.envelope = {0.001f, decay, 0, 0.05f};
    v.fmRatio = ratio;
    v.fmIndex = index;
    return v;
}

// A soft plucked square, filtered.
Voice pluck(float decay = 0.12f, float pulseWidth = 0.3f) {
    Voice v;
    v.wave = Wave::Square;
    v.pulseWidth = pulseWidth;
    v.envelope = {0.002f, decay, 0.2f, 0.05f};
    v.lowpassHz = 1200;
    v.lowpassOpenHz = 3500;
    return v;
}

// A brassy saw chord voice whose filter opens at the front.
Voice brass(float hold = 0.2f) {
    Voice v;
    v.wave = Wave::Saw;
    v.detuneCents = 9;
    v.envelope = {0.015f, hold, 0.55f, 0.12f};
    v.lowpassHz = 500;
    v.lowpassOpenHz = 2600;
    return v;
}

// Notes one after another, `gap` seconds apart, each held `held`.
Buffer arpeggio(const Voice& voice, std::initializer_list<const char*> notes, float gap, float held) {
    Buffer out;
    int i = 0;
    for (const char* note : notes)
        mixInto(out, renderNote(voice, hz(note), held), samplesFor(gap * float(i++)));
    return out;
}

Buffer chord(const Voice& voice, std::initializer_list<const char*> notes, float held) {
    Buffer out;
    for (const char* note : notes) mixInto(out, renderNote(voice, hz(note), held), 0);
    return out;
}

Buffer withRoom(Buffer sound, float tail, Reverb room) {
    sound.resize(sound.size() + size_t(samplesFor(tail)), 0);
    applyReverb(sound, room);
    return sound;
}

Buffer buttonClick() {
    Voice blip;
    blip.envelope = {0.001f, 0.03f, 0, 0.01f};
    blip.glideSemitones = 5;
    blip.glideTime = 0.01f;
    Buffer out = renderNote(blip, 1800, 0.03f);
    mixInto(out, noiseBurst({Biquad::Kind::Highpass, 5000, 0.7f, 0, 0.0005f, 0.01f, 0.015f, 41}), 0, 0.2f);
    return finish(out, -8);
}

Buffer tickSpin() {
    Buffer out = noiseBurst({Biquad::Kind::Bandpass, 3200, 4, 0, 0.0005f, 0.025f, 0.035f, 43});
    Voice knock;
    knock.wave = Wave::Triangle;
    knock.envelope = {0.0005f, 0.02f, 0, 0.005f};
    mixInto(out, renderNote(knock, 1150, 0.02f), 0, 0.5f);
    return finish(out, -9);
}

Buffer collectChess() {
    Voice bloop;
    bloop.envelope = {0.003f, 0.1f, 0, 0.04f};
    bloop.glideSemitones = -7;
    bloop.glideTime = 0.08f;
    return finish(renderNote(bloop, 660, 0.08f), -7);
}

Buffer upgradeChess() {
    // Three rising power-up blips, each bending up into its note.
    Voice blip = pluck(0.07f, 0.5f);
    blip.glideSemitones = -5;
    blip.glideTime = 0.04f;
    Buffer out = arpeggio(blip, {"C5", "G5", "C6"}, 0.075f, 0.06f);
    mixInto(out, renderNote(bell(2, 1.2f, 0.3f), hz("G6"), 0.05f), samplesFor(0.15f), 0.35f);
    return finish(withRoom(out, 0.15f, {0.6f, 0.6f, 0.18f, 0.4f}), -5);
}

Buffer unlockNewChess() {
    // A swell rising into a shimmering bell chord: something new has come.
    Voice swell;
    swell.wave = Wave::Saw;
    swell.detuneCents = 12;
    swell.envelope = {0.35f, 0.05f, 0.8f, 0.08f};
    swell.glideSemitones = -12;
    swell.glideTime = 0.4f;
    swell.lowpassHz = 400;
    swell.lowpassOpenHz = 2500;
    Buffer out = renderNote(swell, hz("C5"), 0.4f);
    Voice shimmer = bell(3, 1.5f, 0.7f);
    shimmer.vibratoHz = 6;
    shimmer.vibratoSemitones = 0.12f;
    mixInto(out, chord(shimmer, {"C6", "E6", "G6"}, 0.1f), samplesFor(0.42f), 0.6f);
    return finish(withRoom(out, 0.3f, {1, 0.7f, 0.25f, 0.35f}), -4);
}

Buffer ready() {
    // Two horn calls, the second a fourth up: get set.
    Buffer out = chord(brass(0.12f), {"G3", "D4", "G4"}, 0.16f);
    mixInto(out, chord(brass(0.2f), {"C4", "G4", "C5"}, 0.28f), samplesFor(0.26f));
    return finish(withRoom(out, 0.15f, {0.8f, 0.65f, 0.2f, 0.3f}), -4);
}

Buffer fight() {
    Buffer out = tom(90);
    mixInto(out, noiseBurst({Biquad::Kind::Lowpass, 6000, 0.7f, 1500, 0.001f, 0.35f, 0.45f, 47}), 0, 0.35f);
    Voice stab = brass(0.08f);
    stab.envelope = {0.005f, 0.25f, 0, 0.1f};
    mixInto(out, chord(stab, {"C4", "G4", "C5", "E5"}, 0.3f), samplesFor(0.02f), 0.8f);
    return finish(withRoom(out, 0.15f, {0.9f, 0.65f, 0.2f, 0.3f}), -3);
}

Buffer winBattle() {
    // A fanfare up the major chord, landing on a held, bright chord.
    Voice horn = pluck(0.15f, 0.25f);
    horn.envelope = {0.004f, 0.1f, 0.6f, 0.08f};
    Buffer out = arpeggio(horn, {"C5", "E5", "G5"}, 0.11f, 0.09f);
    Voice held = brass(0.3f);
    held.envelope = {0.01f, 0.25f, 0.6f, 0.35f};
    mixInto(out, chord(held, {"C5", "E5", "G5", "C6"}, 0.55f), samplesFor(0.33f), 0.9f);
    mixInto(out, renderNote(bell(2, 1.5f, 0.8f), hz("C7"), 0.1f), samplesFor(0.33f), 0.25f);
    return finish(withRoom(out, 0.3f, {1, 0.72f, 0.22f, 0.3f}), -3);
}

Buffer loseBattle() {
    // Three falling steps and a long, wobbling last note: a sad trombone, kindly.
    Voice horn = brass(0.1f);
    horn.envelope = {0.02f, 0.1f, 0.7f, 0.1f};
    horn.lowpassOpenHz = 1200;
    Buffer out = arpeggio(horn, {"G4", "F#4", "F4"}, 0.28f, 0.22f);
    Voice last = horn;
    last.envelope = {0.02f, 0.2f, 0.7f, 0.3f};
    last.vibratoHz = 5;
    last.vibratoSemitones = 0.35f;
    mixInto(out, renderNote(last, hz("E4"), 0.6f), samplesFor(0.84f));
    return finish(withRoom(out, 0.2f, {0.9f, 0.65f, 0.18f, 0.4f}), -4);
}

Buffer collectCoin() {
    Voice coin = pluck(0.1f, 0.5f);
    coin.envelope = {0.001f, 0.2f, 0.25f, 0.12f};
    coin.lowpassHz = 3000;
    Buffer out = renderNote(coin, hz("B5"), 0.06f);
    mixInto(out, renderNote(coin, hz("E6"), 0.2f), samplesFor(0.065f));
    return finish(out, -7);
}

Buffer coinAdd() {
    Buffer out = renderNote(bell(3.5f, 2, 0.22f), hz("A6"), 0.05f);
    mixInto(out, renderNote(bell(3.5f, 1.5f, 0.25f), hz("E7"), 0.05f), samplesFor(0.045f), 0.6f);
    return finish(out, -8);
}

Buffer iconFly() {
    // A whoosh rising past the ear, with a faint glint on top.
    Buffer out = noiseBurst({Biquad::Kind::Bandpass, 500, 2, 4500, 0.18f, 0.45f, 0.45f, 53});
    Voice glint;
    glint.envelope = {0.15f, 0.15f, 0, 0.05f};
    glint.glideSemitones = -12;
    glint.glideTime = 0.3f;
    mixInto(out, renderNote(glint, hz("E6"), 0.3f), 0, 0.15f);
    return finish(out, -9);
}

Buffer collectItem() {
    // The lucky-spin prize: a quick climbing jingle with a sparkle of shaker under it.
    Buffer out = arpeggio(pluck(0.1f, 0.35f), {"G5", "B5", "D6", "G6"}, 0.06f, 0.05f);
    mixInto(out, renderNote(bell(2, 1.8f, 0.5f), hz("G6"), 0.15f), samplesFor(0.18f), 0.7f);
    for (int i = 0; i < 4; ++i) mixInto(out, shaker(), samplesFor(0.06f * float(i)), 0.15f);
    return finish(withRoom(out, 0.2f, {0.8f, 0.65f, 0.2f, 0.35f}), -4);
}

Buffer openChest() {
    // The lid's dull knock, its creak of air, and the treasure's glitter.
    Buffer out = tom(120);
    mixInto(out, noiseBurst({Biquad::Kind::Bandpass, 900, 3, 400, 0.02f, 0.2f, 0.25f, 59}), 0, 0.4f);
    mixInto(out, arpeggio(bell(3, 1.2f, 0.3f), {"E6", "G#6", "B6", "E7"}, 0.05f, 0.05f), samplesFor(0.12f),
            0.5f);
    return finish(withRoom(out, 0.25f, {0.8f, 0.68f, 0.2f, 0.3f}), -4);
}

Buffer connectAllies() {
    Voice pop;
    pop.envelope = {0.002f, 0.05f, 0, 0.03f};
    pop.glideSemitones = -12;
    pop.glideTime = 0.04f;
    return finish(renderNote(pop, 880, 0.06f), -10);
}

Buffer death() {
    Voice bwop;
    bwop.wave = Wave::Triangle;
    bwop.envelope = {0.003f, 0.15f, 0, 0.05f};
    bwop.glideSemitones = 10;
    bwop.glideTime = 0.15f;
    Buffer out = renderNote(bwop, 196, 0.15f);
    mixInto(out, noiseBurst({Biquad::Kind::Lowpass, 1200, 0.7f, 0, 0.002f, 0.08f, 0.1f, 61}), 0, 0.3f);
    return finish(out, -10);
}

Buffer chessLevelUp() {
    // The road key: bells climbing a bright chord, with a soft ring after.
    Voice ring = bell(2, 1.3f, 0.4f);
    Buffer out = arpeggio(ring, {"E5", "A5", "C#6", "E6"}, 0.05f, 0.08f);
    return finish(withRoom(out, 0.25f, {0.9f, 0.7f, 0.25f, 0.3f}), -5);
}

Buffer jump() {
    Voice boing;
    boing.envelope = {0.003f, 0.22f, 0, 0.06f};
    boing.glideSemitones = -12;
    boing.glideTime = 0.12f;
    boing.vibratoHz = 18;
    boing.vibratoSemitones = 0.5f;
    Buffer out = renderNote(boing, 520, 0.22f);
    Voice body = boing;
    body.wave = Wave::Triangle;
    mixInto(out, renderNote(body, 260, 0.18f), 0, 0.4f);
    return finish(out, -5);
}

Buffer explosion() {
    Buffer out = noiseBurst({Biquad::Kind::Lowpass, 3000, 0.8f, 180, 0.002f, 0.75f, 0.8f, 67});
    mixInto(out, renderNote(struck(0.35f, 24, 0.08f), 55, 0.35f), 0, 0.9f);
    return finish(withRoom(out, 0.2f, {1.1f, 0.7f, 0.2f, 0.5f}), -4);
}

Buffer trapSound() {
    // A blade's swish into a metallic clank.
    Buffer out = noiseBurst({Biquad::Kind::Highpass, 2500, 0.7f, 6000, 0.05f, 0.12f, 0.15f, 71});
    mixInto(out, renderNote(bell(1.41f, 3, 0.35f), 520, 0.05f), samplesFor(0.09f), 0.7f);
    mixInto(out, renderNote(bell(2.76f, 1.5f, 0.25f), 780, 0.05f), samplesFor(0.09f), 0.3f);
    return finish(out, -6);
}

Buffer buttonTrigger() {
    // A pressed switch: a clunk and a two-tone confirmation beep.
    Buffer out = tom(170);
    out.resize(size_t(samplesFor(0.12f)));
    fadeEnds(out, 0, 0.03f);
    Voice beep = pluck(0.06f, 0.5f);
    beep.envelope = {0.002f, 0.05f, 0.5f, 0.03f};
    mixInto(out, renderNote(beep, hz("E5"), 0.05f), samplesFor(0.04f), 0.5f);
    mixInto(out, renderNote(beep, hz("A5"), 0.07f), samplesFor(0.11f), 0.5f);
    return finish(out, -6);
}

Buffer impact() {
    Buffer out = noiseBurst({Biquad::Kind::Lowpass, 900, 0.7f, 0, 0.001f, 0.12f, 0.15f, 73});
    mixInto(out, renderNote(struck(0.13f, 12, 0.04f), 85, 0.13f), 0, 0.9f);
    return finish(out, -6);
}

Buffer zombieAttack() {
    // A short, low growl: a buzzing voice wobbling through a mouth-like band.
    Voice growl;
    growl.wave = Wave::Saw;
    growl.envelope = {0.04f, 0.2f, 0.6f, 0.12f};
    growl.glideSemitones = 3;
    growl.glideTime = 0.35f;
    growl.vibratoHz = 11;
    growl.vibratoSemitones = 0.8f;
    Buffer out = renderNote(growl, 82, 0.35f);
    applyFilter(out, Biquad(Biquad::Kind::Bandpass, 550, 1.4f));
    return finish(out, -8);
}

Buffer creeperFuse() {
    // A fuse fizzing louder and brighter as it runs down.
    Buffer out = noiseBurst({Biquad::Kind::Bandpass, 2500, 1.2f, 6500, 0.9f, 1.2f, 1.2f, 79});
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = float(i) / kSampleRate;
        out[i] *= std::min(t / 1.1f, 1.0f);  // swells instead of fading
    }
    Noise crackle(83);
    for (size_t i = 0; i < out.size(); i += size_t(samplesFor(0.031f))) {
        Buffer pop =
            noiseBurst({Biquad::Kind::Highpass, 4000, 0.7f, 0, 0.0005f, 0.008f, 0.01f, uint32_t(89 + i)});
        mixInto(out, pop, int(i), 0.15f + 0.15f * std::abs(crackle.next()));
    }
    return finish(out, -10);
}

// ---- the units' and weapons' own ----

Buffer bladeSwing() {
    // Air cut by a blade: a noise band sweeping down, with a faint ring of steel.
    Buffer out = noiseBurst({Biquad::Kind::Bandpass, 4200, 1.4f, 1400, 0.03f, 0.1f, 0.16f, 101});
    mixInto(out, renderNote(bell(3.1f, 1.2f, 0.12f), 1320, 0.03f), samplesFor(0.04f), 0.18f);
    return finish(out, -9);
}

Buffer handStretch() {
    // A rubbery stretch: a wobbling tone gliding up.
    Voice v;
    v.wave = Wave::Triangle;
    v.envelope = {0.01f, 0.25f, 0.4f, 0.08f};
    v.glideSemitones = -14;
    v.glideTime = 0.3f;
    v.vibratoHz = 24;
    v.vibratoSemitones = 0.7f;
    return finish(renderNote(v, 330, 0.3f), -8);
}

Buffer spellCast() {
    // A shimmering rise of bell tones.
    Buffer out = arpeggio(bell(2.0f, 1.5f, 0.18f), {"E5", "B5", "E6"}, 0.05f, 0.05f);
    mixInto(out, noiseBurst({Biquad::Kind::Highpass, 5000, 0.7f, 0, 0.05f, 0.2f, 0.3f, 103}), 0, 0.25f);
    return finish(withRoom(out, 0.2f, {0.7f, 0.6f, 0.2f, 0.35f}), -8);
}

Buffer bowRelease() {
    // The string's twang and the arrow's whoosh.
    Voice twang = pluck(0.08f, 0.4f);
    twang.glideSemitones = 5;
    twang.glideTime = 0.03f;
    Buffer out = renderNote(twang, 196, 0.06f);
    mixInto(out, noiseBurst({Biquad::Kind::Bandpass, 2500, 1.0f, 5000, 0.02f, 0.08f, 0.12f, 107}),
            samplesFor(0.02f), 0.5f);
    return finish(out, -9);
}

Buffer arrowHit() {
    // A dull thock into a target.
    Buffer out = renderNote(struck(0.06f, 7, 0.02f), 240, 0.05f);
    mixInto(out, noiseBurst({Biquad::Kind::Lowpass, 1800, 0.7f, 0, 0.001f, 0.03f, 0.05f, 109}), 0, 0.6f);
    return finish(out, -8);
}

Buffer magicHit() {
    // A soft sparkling pop.
    Buffer out = renderNote(bell(4.2f, 2.5f, 0.16f), 880, 0.04f);
    mixInto(out, noiseBurst({Biquad::Kind::Bandpass, 3500, 1.2f, 6000, 0.002f, 0.08f, 0.12f, 113}), 0, 0.35f);
    return finish(out, -9);
}

Buffer thunderStrike() {
    // A crack and a low rumble that rolls away.
    Buffer out = noiseBurst({Biquad::Kind::Highpass, 2200, 0.7f, 600, 0.001f, 0.05f, 0.08f, 127});
    mixInto(out, noiseBurst({Biquad::Kind::Lowpass, 400, 0.8f, 120, 0.02f, 0.5f, 0.6f, 131}),
            samplesFor(0.02f), 0.9f);
    return finish(withRoom(out, 0.2f, {1.0f, 0.7f, 0.2f, 0.4f}), -6);
}

Buffer beamZap() {
    // An electric buzz that falls in pitch.
    Voice v;
    v.wave = Wave::Square;
    v.pulseWidth = 0.25f;
    v.envelope = {0.005f, 0.2f, 0.5f, 0.06f};
    v.glideSemitones = 12;
    v.glideTime = 0.25f;
    v.vibratoHz = 40;
    v.vibratoSemitones = 0.4f;
    v.lowpassHz = 1800;
    v.lowpassOpenHz = 2500;
    return finish(renderNote(v, 220, 0.25f), -10);
}

Buffer rocketLaunch() {
    // A hiss that rises as the rocket leaves.
    Buffer out = noiseBurst({Biquad::Kind::Bandpass, 700, 0.9f, 3200, 0.04f, 0.3f, 0.38f, 137});
    mixInto(out, renderNote(struck(0.2f, -10, 0.2f), 110, 0.15f), 0, 0.4f);
    return finish(out, -8);
}

Buffer audioAd() {
    // The sandbox's test audio ad: a soft two-bar bell tune over a low pad, made to loop, so that
    // an ad of any length sounds as one.
    Buffer out =
        arpeggio(bell(2.0f, 1.0f, 0.5f), {"C5", "E5", "G5", "E5", "F5", "A5", "G5", "E5"}, 0.25f, 0.22f);
    Voice pad;
    pad.wave = Wave::Saw;
    pad.detuneCents = 6;
    pad.envelope = {0.2f, 0.6f, 0.6f, 0.3f};
    pad.lowpassHz = 700;
    pad.lowpassOpenHz = 900;
    mixInto(out, chord(pad, {"C3", "G3"}, 0.8f), 0, 0.35f);
    mixInto(out, chord(pad, {"F3", "C4"}, 0.8f), samplesFor(1.0f), 0.35f);
    out.resize(size_t(samplesFor(2.0f)), 0);
    return finish(out, -14);
}

}  // namespace

const std::vector<EffectClip>& effectClips() {
    static const std::vector<EffectClip> clips = {
        {"upgrade_chess", upgradeChess},
        {"collect_chess", collectChess},
        {"Ready", ready},
        {"Fight", fight},
        {"WinBattle", winBattle},
        {"LoseBattle", loseBattle},
        {"unlock_new_chess", unlockNewChess},
        {"button_click", buttonClick},
        {"collect_coin", collectCoin},
        {"OpenChest", openChest},
        {"coin_add", coinAdd},
        {"IconUIfly", iconFly},
        {"TickSpin", tickSpin},
        {"collect_item_14", collectItem},
        {"ConnectAllies", connectAllies},
        {"death", death},
        {"chess_level_up", chessLevelUp},
        {"jump", jump},
        {"explosion", explosion},
        {"TrapSound", trapSound},
        {"ButtonTrigger", buttonTrigger},
        {"impact", impact},
        // The road enemies' own attack sounds, on their sound sources.
        {"zombie_attack", zombieAttack},
        {"creeper_fuse", creeperFuse},
        // The units' and weapons' own, named by their move sets.
        {"blade_swing", bladeSwing},
        {"hand_stretch", handStretch},
        {"spell_cast", spellCast},
        {"bow_release", bowRelease},
        {"arrow_hit", arrowHit},
        {"magic_hit", magicHit},
        {"thunder_strike", thunderStrike},
        {"beam_zap", beamZap},
        {"rocket_launch", rocketLaunch},
        // The sandbox's audio ads.
        {"audio_ad", audioAd},
    };
    return clips;
}

}  // namespace synth
