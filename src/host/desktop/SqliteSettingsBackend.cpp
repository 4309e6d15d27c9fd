/*
 * Keeps settings in an SQLite file: opening checks the database, reads all rows into memory and
 * prepares the statements that commits reuse. If that fails, the file is renamed aside and the
 * same steps run once more on a fresh one. Each commit writes a batch as one transaction, whole or
 * not at all. SQLite then calls a hook with the log's length, and a long log wakes a second thread
 * that checkpoints over its own connection. Teardown runs the other way: hook, thread, statements,
 * connection.
 */
#include "host/desktop/SqliteSettingsBackend.h"

#include <sqlite3.h>

#include <condition_variable>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/Log.h"
#include "platform/settings/MemorySettingsBackend.h"
#include "platform/time/Calendar.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// How long a write waits for a lock held by another process before it fails (and is retried).
constexpr int kBusyTimeoutMs = 100;
// A log this many pages long is copied back into the database: SQLite's own default.
constexpr int kCheckpointPages = 1000;

// Runs one or more statements whose rows are not wanted. The message is SQLite's allocation, so it
// is copied into `error` before being freed; freeing null does nothing.
bool run(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Runs a statement that returns no rows and leaves it ready for its next use, whether it succeeded
// or not. Clearing the bindings matters because commit binds pointers into the caller's strings,
// which must not stay behind in a kept statement.
bool stepDone(sqlite3* db, sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// The column has no declared type, so each row's own storage class picks the type. Integers
// outside 32 bits are clamped: 3000000000 reads as 2147483647. Anything else is read as text.
engine::SettingValue readValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            sqlite3_int64 value = sqlite3_column_int64(row, column);
            if (value > std::numeric_limits<int32_t>::max()) value = std::numeric_limits<int32_t>::max();
            if (value < std::numeric_limits<int32_t>::min()) value = std::numeric_limits<int32_t>::min();
            return int32_t(value);
        }
        case SQLITE_FLOAT:
            return float(sqlite3_column_double(row, column));
        default: {
            const unsigned char* text = sqlite3_column_text(row, column);
            // Asked after the text call, so that the count is that of the UTF-8 form; using it
            // keeps text with a zero byte inside whole.
            int bytes = sqlite3_column_bytes(row, column);
            return text ? std::string(reinterpret_cast<const char*>(text), size_t(bytes)) : std::string();
        }
    }
}

// Opens the file, checks it and reads every row. Any failure means the file is unusable.
bool openAndRead(const fs::path& file, SqliteDb& db,
                 std::vector<std::pair<std::string, engine::SettingValue>>& rows, std::string& error) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // SQLite usually hands out a handle even when opening fails, and that one must be closed too,
    // so it is owned before the result is looked at.
    db.reset(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return false;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // NORMAL keeps every committed frame across a killed process; only a power cut may lose
    // the last few, and never leaves a torn state.
    if (!run(raw, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", error)) return false;
    if (!run(raw, "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)", error)) return false;

    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(raw, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(raw);
        return false;
    }
    // Owns the statement from here on, so that the early returns below finalize it.
    SqliteStatement checkOwner(check);
    if (sqlite3_step(check) != SQLITE_ROW) {
        error = sqlite3_errmsg(raw);
        return false;
    }
    const unsigned char* verdict = sqlite3_column_text(check, 0);
    // The check gives a single row "ok" for a sound file, otherwise rows describing problems; the
    // first of them becomes the error.
    if (!verdict || std::string(reinterpret_cast<const char*>(verdict)) != "ok") {
        error = verdict ? reinterpret_cast<const char*>(verdict) : "integrity check failed";
        return false;
    }
    // Finished before the table is read, so that the check does not stay open on the connection.
    checkOwner.reset();

    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(raw, "SELECT key, value FROM settings", -1, &select, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(raw);
        return false;
    }
    SqliteStatement selectOwner(select);
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        const unsigned char* key = sqlite3_column_text(select, 0);
        // SQLite allows NULL in a TEXT primary key. A NULL value has no counterpart among the
        // setting types and would otherwise read as an empty string, so both kinds of row are
        // skipped.
        if (!key || sqlite3_column_type(select, 1) == SQLITE_NULL) continue;
        rows.emplace_back(reinterpret_cast<const char*>(key), readValue(select, 1));
    }
    // The loop also ends on an error. Rows gathered by then stay in `rows`, so a caller must
    // discard them on failure, as open does by starting with a new object.
    if (rc != SQLITE_DONE) {
        error = sqlite3_errmsg(raw);
        return false;
    }
    return true;
}

// Moves the database and its journal files to a free "settings.db.broken-<seconds since 1970>"
// name.
std::optional<fs::path> moveAside(const fs::path& file, const engine::WallClock& clock) {
    const int64_t stamp = engine::floorDiv(clock.utcMillis(), 1000);
    fs::path target;
    // Looks for an unused name, since a rename may replace an existing file. With the clock at
    // 5999 ms the stamp is 5: first "settings.db.broken-5", then "settings.db.broken-5-1", and so
    // on.
    for (int attempt = 0;; ++attempt) {
        std::string name = file.filename().string() + ".broken-" + std::to_string(stamp);
        if (attempt > 0) name += "-" + std::to_string(attempt);
        target = file.parent_path() / name;
        std::error_code ignored;
        if (!fs::exists(target, ignored)) break;
    }
    std::error_code error;
    fs::rename(file, target, error);
    if (error) return std::nullopt;
    // SQLite finds these files by the database's name plus the suffix, so they take the new name
    // as well. The log may hold commits not yet copied into the database. Failing to move one does
    // not fail the whole move.
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = file.string() + suffix;
        std::error_code sideError;
        if (fs::exists(side, sideError)) fs::rename(side, target.string() + suffix, sideError);
    }
    return target;
}

}  // namespace

// Copies the write-ahead log into the database whenever asked, on its own thread and connection.
// A passive checkpoint neither waits for the frame's writes nor holds them up, and a process
// killed in the middle of one leaves the database and its log as whole as before.
class SqliteSettingsBackend::Checkpointer {
  public:
    explicit Checkpointer(SqliteDb db) : db_(std::move(db)), thread_([this] { run(); }) {}
    // A checkpoint under way is finished before the join returns; a request still waiting is
    // dropped, because the loop looks at `stopping_` first.
    ~Checkpointer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    // Requests merge: with one running (asked 1, started 1) the next raises asked to 2, and
    // further ones return at once until the thread takes it up. So at most one runs and one waits.
    void request() {
        {
            std::lock_guard lock(mutex_);
            if (asked_ > started_) return;  // one is waiting already
            ++asked_;
        }
        wake_.notify_one();
    }

    // Since asked grows by one for each accepted request, the finished number is also the count of
    // checkpoint attempts.
    int settle() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return finished_ == asked_; });
        return finished_;
    }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stopping_ || asked_ > started_; });
            if (stopping_) return;
            started_ = asked_;
            // The checkpoint runs unlocked, so a commit that makes a request meanwhile does not
            // wait for the disk.
            lock.unlock();
            // One that cannot run now (another process checkpoints) is asked again by a later
            // commit; the log only grows meanwhile.
            sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            lock.lock();
            finished_ = started_;
            done_.notify_all();
        }
    }

    SqliteDb db_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    int asked_ = 0, started_ = 0, finished_ = 0;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts once the rest is made
};

void SqliteCloser::operator()(sqlite3* db) const {
    // This form of close tolerates statements still open and puts off the real close until they
    // are finalized.
    sqlite3_close_v2(db);
}
void SqliteFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::unique_ptr<SqliteSettingsBackend> SqliteSettingsBackend::open(const fs::path& dataDir,
                                                                   const engine::WallClock& clock,
                                                                   std::string& error) {
    std::error_code dirError;
    fs::create_directories(dataDir, dirError);
    fs::path file = dataDir / kFileName;

    std::unique_ptr<SqliteSettingsBackend> backend(new SqliteSettingsBackend());
    // The rows are read and the statements prepared before the object is handed out; failure in
    // either counts as an unreadable file.
    if (openAndRead(file, backend->db_, backend->loaded_, error) && backend->prepare(file, error))
        return backend;

    engine::Log::error("settings: " + file.string() + " is unreadable (" + error + ")");
    // Destroys the first attempt, closing its connections before the file is renamed, and drops
    // any rows it had read.
    backend.reset(new SqliteSettingsBackend());
    std::error_code existsError;
    // With no file there, as when the folder could not be made, nothing is moved and the second
    // attempt reports its own error.
    if (fs::exists(file, existsError)) {
        backend->setAside_ = moveAside(file, clock);
        if (!backend->setAside_) {
            error = "cannot move the unreadable database aside";
            return nullptr;
        }
        engine::Log::warning("settings: moved it to " + backend->setAside_->string() + " and started afresh");
    }
    error.clear();
    if (openAndRead(file, backend->db_, backend->loaded_, error) && backend->prepare(file, error))
        return backend;
    return nullptr;
}

SqliteSettingsBackend::SqliteSettingsBackend() = default;

SqliteSettingsBackend::~SqliteSettingsBackend() {
    // The hook goes first, as it carries a pointer to this object and uses the checkpointer, which
    // is destroyed next.
    if (db_) sqlite3_wal_hook(db_.get(), nullptr, nullptr);
    checkpointer_.reset();
    // Statements go before the connection they belong to.
    begin_.reset();
    commit_.reset();
    rollback_.reset();
    upsert_.reset();
    erase_.reset();
}

// Fails only when a statement cannot be prepared. Without a second connection it still succeeds,
// and SQLite's automatic checkpoints then go on within the commits.
bool SqliteSettingsBackend::prepare(const fs::path& file, std::string& error) {
    struct Wanted {
        SqliteStatement& slot;
        const char* sql;
    };
    Wanted wanted[] = {
        {begin_, "BEGIN"},
        {commit_, "COMMIT"},
        {rollback_, "ROLLBACK"},
        {upsert_,
         "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
         "excluded.value"},
        {erase_, "DELETE FROM settings WHERE key = ?1"},
    };
    for (auto& w : wanted) {
        sqlite3_stmt* statement = nullptr;
        // The persistent flag tells SQLite that the statement will be kept and reused for long.
        if (sqlite3_prepare_v3(db_.get(), w.sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db_.get());
            return false;
        }
        w.slot.reset(statement);
    }
    // The checkpoints move to a connection of their own; without one they stay with the commits.
    sqlite3* raw = nullptr;
    SqliteDb second;
    // Opened without the create flag: the first connection has already made the file.
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    second.reset(raw);
    std::string secondError;
    if (rc == SQLITE_OK) sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // A connection checkpoints only once it has seen the log; reading the mode opens it.
    if (rc != SQLITE_OK || !run(raw, "PRAGMA journal_mode=WAL", secondError)) {
        if (rc != SQLITE_OK) secondError = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        engine::Log::warning("settings: checkpoints stay on the frame (" + secondError + ")");
        return true;
    }
    // Made before the hook is set, because afterCommit uses it without a null check.
    checkpointer_ = std::make_unique<Checkpointer>(std::move(second));
    sqlite3_wal_hook(db_.get(), &SqliteSettingsBackend::afterCommit, this);  // ends the automatic ones
    return true;
}

// SQLite calls this on the committing thread after a commit to the log. A log of 999 pages asks
// for nothing, one of 1000 does. Any result but OK would be passed on as an error of the commit
// that had just succeeded.
int SqliteSettingsBackend::afterCommit(void* self, sqlite3*, const char*, int logPages) {
    if (logPages >= kCheckpointPages) static_cast<SqliteSettingsBackend*>(self)->checkpointer_->request();
    return SQLITE_OK;
}

int SqliteSettingsBackend::settleCheckpoints() {
    return checkpointer_ ? checkpointer_->settle() : 0;
}

std::vector<std::pair<std::string, engine::SettingValue>> SqliteSettingsBackend::loadAll() {
    // Gives the rows away, so only the first call returns them; later calls return an empty list.
    return std::move(loaded_);
}

// Applies the writes in order, so the last one for a repeated key wins. A write without a value
// erases its key, and erasing an absent key succeeds. On failure none of the batch is kept, and
// the caller can send it again.
bool SqliteSettingsBackend::commit(const std::vector<engine::SettingWrite>& writes, std::string& error) {
    sqlite3* db = db_.get();
    if (!stepDone(db, begin_.get(), error)) return false;
    bool ok = true;
    for (const engine::SettingWrite& write : writes) {
        sqlite3_stmt* statement = write.value ? upsert_.get() : erase_.get();
        // SQLITE_STATIC makes SQLite keep the pointer instead of a copy. The string belongs to
        // `writes` and outlives the step, after which stepDone clears the binding.
        sqlite3_bind_text(statement, 1, write.key.data(), int(write.key.size()), SQLITE_STATIC);
        if (write.value) {
            if (const int32_t* i = std::get_if<int32_t>(&*write.value))
                sqlite3_bind_int(statement, 2, *i);
            else if (const float* f = std::get_if<float>(&*write.value))
                sqlite3_bind_double(statement, 2, double(*f));
            else {
                const std::string& text = std::get<std::string>(*write.value);
                sqlite3_bind_text(statement, 2, text.data(), int(text.size()), SQLITE_STATIC);
            }
        }
        if (!stepDone(db, statement, error)) {
            ok = false;
            break;
        }
    }
    if (ok && stepDone(db, commit_.get(), error)) {
        ++transactions_;
        return true;
    }
    std::string ignored;
    // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is then on
    // again and there is nothing to undo. Otherwise the transaction must be ended here, or the
    // next BEGIN would fail. The rollback's own message is dropped to keep the first cause in
    // `error`.
    if (!sqlite3_get_autocommit(db)) stepDone(db, rollback_.get(), ignored);
    return false;
}

// Never returns null: the memory backend stands in when both attempts at a database fail.
std::unique_ptr<engine::SettingsBackend> openDesktopSettings(const std::filesystem::path& dataDir,
                                                             const engine::WallClock& clock) {
    std::string error;
    if (auto backend = SqliteSettingsBackend::open(dataDir, clock, error)) return backend;
    engine::Log::error("settings: no database can be made in " + dataDir.string() + " (" + error +
                       "); settings of this run will not be kept");
    return std::make_unique<engine::MemorySettingsBackend>();
}

}  // namespace host
