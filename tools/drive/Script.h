#pragma once
// The driver's script: one command a line, `#` starts a comment. Each command is a small struct
// with typed fields, which the parser builds and checks once, so a bad script fails before the app
// starts and the driver never reads a word again.
//
// A new command is a struct below (its verb, its fields and its `parse`), one entry in `Action`,
// and the driver's `perform` for it; the parser finds the verb through `Action`, and the driver
// does not compile until it can perform every entry.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/input/Key.h"
#include "platform/math/Math.h"

namespace muster::drive {

class Words;  // the rest of a line after its verb, as a command's `parse` reads it (Script.cpp)

namespace command {

// `wait S`: runs S seconds.
struct Wait {
    static constexpr std::string_view verb = "wait";
    double seconds = 0;
    static Wait parse(Words& words);
};

// `until KIND NAME [S]`: runs until the next such record, failing after S seconds.
struct Until {
    static constexpr std::string_view verb = "until";
    std::string kind;
    std::string name;
    double seconds = 60;
    static Until parse(Words& words);
};

// `tap X Y` presses a point; `tap NAME` the visible control with that object name or label, which
// is the rest of the line and may hold spaces.
struct Tap {
    static constexpr std::string_view verb = "tap";
    std::optional<engine::Vec2> point;
    std::string name;  // when there is no point
    static Tap parse(Words& words);
};

// `drag X1 Y1 X2 Y2 S`: drags the pointer from one point to the other in S seconds.
struct Drag {
    static constexpr std::string_view verb = "drag";
    engine::Vec2 from{};
    engine::Vec2 to{};
    double seconds = 0;
    static Drag parse(Words& words);
};

// `away S`: the app leaves and comes back as on a phone: focus lost, pause, the wall clock moves
// on by S seconds, resume, focus gained.
struct Away {
    static constexpr std::string_view verb = "away";
    double seconds = 0;
    static Away parse(Words& words);
};

// `network on|off`: reachability.
struct Network {
    static constexpr std::string_view verb = "network";
    bool on = true;
    static Network parse(Words& words);
};

// `play N [S]`: a bot plays until N more levels have ended and the next level's first screen is
// up, failing when no level ends within S seconds (600).
// `play until KIND NAME [S]`: the bot plays until the next such record, then lets go, failing
// when it has not come within S seconds (600).
struct Play {
    static constexpr std::string_view verb = "play";
    static constexpr double kDefaultSeconds = 600;
    int levels = 0;
    std::optional<std::string> untilKind;  // set for `play until`
    std::string untilName;
    double seconds = kDefaultSeconds;
    static Play parse(Words& words);
};

// `monkey S`: random taps and drags for S seconds.
struct Monkey {
    static constexpr std::string_view verb = "monkey";
    double seconds = 0;
    static Monkey parse(Words& words);
};

// `setting KEY VALUE`: writes a setting as the app would; VALUE is the rest of the line, stored
// as an integer, a float or a text, as it reads.
struct Setting {
    static constexpr std::string_view verb = "setting";
    std::string key;
    std::variant<int32_t, float, std::string> value;
    static Setting parse(Words& words);
};

// `get KEY`: prints the stored value.
struct Get {
    static constexpr std::string_view verb = "get";
    std::string key;
    static Get parse(Words& words);
};

// `screenshot FILE`: draws a frame and writes it as a PNG.
struct Screenshot {
    static constexpr std::string_view verb = "screenshot";
    std::string file;
    static Screenshot parse(Words& words);
};

// `ui`: a record of the visible controls.
struct Ui {
    static constexpr std::string_view verb = "ui";
    static Ui parse(Words& words);
};

// `sight`: a record of the marks the main camera shows, as the bot sees them.
struct Sight {
    static constexpr std::string_view verb = "sight";
    static Sight parse(Words& words);
};

// `stats`: a record of live counts.
struct Stats {
    static constexpr std::string_view verb = "stats";
    static Stats parse(Words& words);
};

// `board`: a record of the battle board: its state, the ally tiles with their screen centres and
// units, the enemies, the health sums, and the plane and the flyer on the screen.
struct Board {
    static constexpr std::string_view verb = "board";
    static Board parse(Words& words);
};

// `image URL`: asks the image loader for the picture; an `image` record with its size follows when
// the loader calls back (never for a failed fetch).
struct Image {
    static constexpr std::string_view verb = "image";
    std::string url;
    static Image parse(Words& words);
};

// `download URL [PATH]`: downloads the address (into the cache without a path); a `download`
// record with the result, 1 or -1, follows.
struct Download {
    static constexpr std::string_view verb = "download";
    std::string url;
    std::string path;
    static Download parse(Words& words);
};

// `online-time`: asks the web client for the server time; an `online_time` record with `ok` and
// `ms` follows.
struct OnlineTime {
    static constexpr std::string_view verb = "online-time";
    static OnlineTime parse(Words& words);
};

// `key NAME [S]`: holds a key S seconds (one frame without S) and lets it go. NAME is a letter,
// a digit, F1 to F12, Escape or Back (the desktop's Escape is the phone's back button).
struct Key {
    static constexpr std::string_view verb = "key";
    engine::Key key = engine::Key::None;
    std::optional<double> seconds;
    static Key parse(Words& words);
};

// `lowmemory`: the device runs short of memory, as the platform tells the app.
struct LowMemory {
    static constexpr std::string_view verb = "lowmemory";
    static LowMemory parse(Words& words);
};

// `promo`: stores the sandbox's made-up promotion list (assets/promo/games.json) as the
// cross-promotion selection's list, as remote configuration would.
struct Promo {
    static constexpr std::string_view verb = "promo";
    static Promo parse(Words& words);
};

// `show TEMPLATE`: makes a copy of the template on a canvas of its own over the app, to look at
// views that no screen places yet.
struct Show {
    static constexpr std::string_view verb = "show";
    std::string resource;
    static Show parse(Words& words);
};

// `paid admob|iron|max VALUE`: one paid impression reported as an ad adapter would, at placement
// "full_default", format "interstitial", unit "sandbox-unit": AdMob's VALUE in billionths of a
// US dollar (a whole number), the others' in US dollars.
struct Paid {
    static constexpr std::string_view verb = "paid";
    enum class Network { Admob, Iron, Max };
    Network network = Network::Admob;
    int64_t billionths = 0;  // AdMob
    double dollars = 0;      // ironSource and MAX
    static Paid parse(Words& words);
};

// `message OBJECT METHOD [TEXT]`: delivers a plug-in message to the first active scene object of
// that name at the next frame, as the plug-in sends it from its own thread; TEXT, the rest of the
// line, is the payload (empty without it).
struct Message {
    static constexpr std::string_view verb = "message";
    std::string object;
    std::string method;
    std::string text;
    static Message parse(Words& words);
};

// `plugin-callback CLASS N METHOD JSON-ARGS`: delivers a plug-in callback to proxy N (from 1) of
// the interface CLASS, from another thread, as that object's plug-in would: an unasked load, a
// stray code. JSON-ARGS is an array; its numbers take the types of the method's row in the
// proxy's table (int, long, float), and whole numbers are ints for a method it has no row for.
struct PluginCallback {
    static constexpr std::string_view verb = "plugin-callback";
    // A JSON value of the list: null, a text, a boolean, a whole number or another number.
    using Arg = std::variant<std::monostate, std::string, bool, int64_t, double>;
    std::string interfaceName;
    int instance = 1;
    std::string method;
    std::vector<Arg> args;
    static PluginCallback parse(Words& words);
};

// ---- billboards ----
// `billboard N [SIZE] [at X Y] [default]`: N tries to place a billboard of SIZE (Size6x5 or
// Size4x3Video; Size6x5 without it) in a row before the camera, centred on the screen point X Y
// (the screen's centre without it), facing the camera; `default` puts the default creatives on
// each. `billboard slots` places one at each slot of the level, as the debug key does;
// `billboard free` takes every billboard back. Each try is a `billboard` record.
struct Billboard {
    static constexpr std::string_view verb = "billboard";
    enum class Mode { Row, Slots, Free };
    Mode mode = Mode::Row;
    int count = 1;
    std::string size = "Size6x5";
    std::optional<engine::Vec2> at;
    bool withDefault = false;
    static Billboard parse(Words& words);
};
// ---- end of billboards ----

}  // namespace command

using Action =
    std::variant<command::Wait, command::Until, command::Tap, command::Drag, command::Away, command::Network,
                 command::Play, command::Monkey, command::Setting, command::Get, command::Screenshot,
                 command::Ui, command::Sight, command::Stats, command::Board, command::Image,
                 command::Download, command::OnlineTime, command::Key, command::LowMemory, command::Promo,
                 command::Show, command::Paid, command::Message, command::PluginCallback, command::Billboard>;

struct Command {
    Action action;
    int line = 0;
    std::string_view verb() const;
};

struct ParseResult {
    std::vector<Command> commands;
    std::string error;  // empty when the script is sound
};

ParseResult parseScript(const std::string& text);

}  // namespace muster::drive
