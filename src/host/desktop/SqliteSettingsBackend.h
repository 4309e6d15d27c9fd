#pragma once
// The desktop settings backend: `settings.db` in the data folder, an SQLite database in WAL
// mode with one table, settings(key TEXT PRIMARY KEY, value), whose values are INTEGER, REAL or
// TEXT. A database that cannot be opened or read is renamed aside (never deleted) and a fresh
// one is made in its place, under a name that carries the wall clock's time. A frame's commit
// only appends to the write-ahead log; copying the log back into the database, with the disk
// flushes that takes, runs on a thread of its own over a second connection.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/settings/SettingsBackend.h"
#include "platform/time/Clocks.h"

struct sqlite3;
struct sqlite3_stmt;

namespace host {

// Owning wrappers around SQLite's handles.
struct SqliteCloser {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteFinalizer>;

class SqliteSettingsBackend final : public engine::SettingsBackend {
  public:
    static constexpr const char* kFileName = "settings.db";

    // Opens or makes the database in `dataDir` (made when missing). Null, with `error` set,
    // only when even a fresh database cannot be made there. `clock` names a database set aside.
    static std::unique_ptr<SqliteSettingsBackend> open(const std::filesystem::path& dataDir,
                                                       const engine::WallClock& clock, std::string& error);
    ~SqliteSettingsBackend() override;

    std::vector<std::pair<std::string, engine::SettingValue>> loadAll() override;
    bool commit(const std::vector<engine::SettingWrite>& writes, std::string& error) override;

    // Successful transactions since opening.
    int transactions() const { return transactions_; }
    // Waits until every checkpoint asked for so far has run, and gives how many have run since
    // opening.
    int settleCheckpoints();
    // Where an unreadable database was moved at opening, if one was.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

  private:
    class Checkpointer;

    SqliteSettingsBackend();
    bool prepare(const std::filesystem::path& file, std::string& error);
    static int afterCommit(void* self, sqlite3* db, const char* schema, int logPages);

    SqliteDb db_;
    std::unique_ptr<Checkpointer> checkpointer_;
    SqliteStatement begin_, commit_, rollback_, upsert_, erase_;
    std::vector<std::pair<std::string, engine::SettingValue>> loaded_;
    std::optional<std::filesystem::path> setAside_;
    int transactions_ = 0;
};

// The store's backend for a data folder: SQLite, or, when no database can be made there, one
// in memory so the app plays on (the failure is logged).
std::unique_ptr<engine::SettingsBackend> openDesktopSettings(const std::filesystem::path& dataDir,
                                                             const engine::WallClock& clock);

}  // namespace host
