/*
 * Keeps analytics events in a log on disk and sends them in batches to a collector. Append writes
 * a line to the current file, or holds it in memory while the disk refuses; full files are renamed
 * to numbered segments and the oldest are eventually removed. Pump reads from the cursor, a
 * segment number and byte offset, and posts one batch at a time. OnAnswer moves and saves the
 * cursor only after success, so a batch may be sent twice but a failed one is not skipped. A lock
 * file decides which process may rotate the log.
 */
#include "platform/services/AnalyticsSpool.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <random>

#include "engine/Log.h"
#include "engine/services/IHttpClient.h"
#include "platform/services/CurlHttpClient.h"

namespace platform::services {

using engine::Debug::Format;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLockFileName = "analytics.lock";

// Carries on after short writes and interrupted calls. On false, some of the bytes may already be
// in the file.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// A read error ends the loop like the end of the file, so the result can be partial; nullopt means
// only that the file could not be opened.
std::optional<std::string> ReadWhole(const fs::path& path) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return bytes;
}

// Up to `limit` bytes of the file from `offset`; nothing when it cannot be opened.
std::optional<std::string> ReadAt(const fs::path& path, int64_t offset, size_t limit) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string bytes(limit, '\0');
    size_t got = 0;
    while (got < limit) {
        ssize_t n = pread(fd, bytes.data() + got, limit - got, offset + static_cast<off_t>(got));
        if (n < 0 && errno == EINTR) continue;
        // The end of the file or an error stops the read, and the string is cut to what arrived.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    close(fd);
    bytes.resize(got);
    return bytes;
}

uint64_t FileSize(const fs::path& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    return ec ? 0 : size;
}

} // namespace

AnalyticsSpool::AnalyticsSpool(AnalyticsSpoolSettings settings, engine::services::IHttpClient* http, ServiceClock clock,
                               std::string sessionId)
    : settings_(std::move(settings)),
      http_(http),
      clock_(std::move(clock)),
      session_(sessionId.empty() ? NewSessionId() : std::move(sessionId)) {
    // A batch always holds at least one whole line.
    settings_.batchBytes = std::max(settings_.batchBytes, settings_.maxLineBytes + 1);
    // A failure to create the folder is not reported here; it shows up when OpenCurrentFile cannot
    // open the log.
    std::error_code ec;
    fs::create_directories(settings_.folder, ec);
    Lock();
    // The steps from here build on each other: the list ends with the current file, whose number
    // and size LoadCursor needs to check the stored cursor.
    current_ = ListSpoolSegments(settings_.folder).back().number;
    OpenCurrentFile();
    LoadCursor();
}

AnalyticsSpool::~AnalyticsSpool() {
    // Held lines get a last chance to be written while the file is still open.
    Flush();
    if (fd_ >= 0) close(fd_);
    if (lockFd_ >= 0) close(lockFd_); // releases the lock
}

// Four 32-bit draws of eight hex digits each make 32 characters. The lowest four bits come first,
// so 0x1A is written as a1000000.
std::string AnalyticsSpool::NewSessionId() {
    std::random_device device;
    std::string id;
    constexpr char kHex[] = "0123456789abcdef";
    for (int i = 0; i < 4; ++i) {
        uint32_t bits = device();
        for (int j = 0; j < 8; ++j, bits >>= 4) id += kHex[bits & 0xF];
    }
    return id;
}

// The lock lasts as long as lockFd_ stays open, so the descriptor is kept for the life of the
// object. LOCK_NB makes a second process carry on at once as a non-owner instead of waiting.
void AnalyticsSpool::Lock() {
    lockFd_ = open((settings_.folder / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    owner_ = lockFd_ >= 0 && flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
    if (!owner_)
        engine::Debug::LogWarning(Format("analytics: another Close Call uses ", settings_.folder.string(),
                                         "; this one adds its events to the log and leaves sending to the other"));
}

void AnalyticsSpool::OpenCurrentFile() {
    const fs::path path = settings_.folder / kSpoolFileName;
    fd_ = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        engine::Debug::LogWarning(Format("analytics: cannot open ", path.string(), ": ", std::strerror(errno),
                                         "; events are kept in memory until it can be written"));
        return;
    }
    struct stat info {};
    currentSize_ = fstat(fd_, &info) == 0 ? static_cast<uint64_t>(info.st_size) : 0;
    if (currentSize_ == 0) return;
    // Starting from a newline means that a file whose last byte cannot be read is treated as
    // ending properly.
    char last = '\n';
    int reader = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (reader >= 0) {
        if (pread(reader, &last, 1, static_cast<off_t>(currentSize_ - 1)) != 1) last = '\n';
        close(reader);
    }
    if (last != '\n') {
        // The last write was cut short: end its line so the next event starts a whole one.
        engine::Debug::LogWarning("analytics: the last line of analytics.jsonl was cut short; it is set aside");
        if (WriteAll(fd_, "\n")) ++currentSize_;
    }
}

void AnalyticsSpool::LoadCursor() {
    const fs::path path = settings_.folder / kSpoolCursorFileName;
    // The fallback for a missing or unusable cursor is the start of the oldest segment, so events
    // may be repeated rather than lost.
    cursor_ = {OldestSegment(), 0};
    std::optional<std::string> text = ReadWhole(path);
    if (!text) return; // nothing ever sent: everything kept is offered
    std::optional<SpoolCursor> stored = ParseSpoolCursor(*text);
    // The offset is checked only against the current file. With current_ 5 and 1000 bytes in it,
    // {5, 1200} is refused, but {3, 1200} is accepted and ReadBatch finds out where segment 3
    // ends.
    bool fits = stored && stored->segment <= current_ &&
                (stored->segment < current_ || static_cast<uint64_t>(stored->offset) <= currentSize_);
    if (!fits) {
        engine::Debug::LogWarning(
            Format("analytics: ", path.string(), " does not match the log; every kept event is offered to the collector again"));
        return;
    }
    cursor_ = *stored;
}

// The current segment has a number but not yet a numbered file name; it gets one when RotateIfFull
// renames it.
fs::path AnalyticsSpool::PathOf(int64_t segment) const {
    if (segment == current_) return settings_.folder / kSpoolFileName;
    return settings_.folder / ("analytics." + std::to_string(segment) + ".jsonl");
}

int64_t AnalyticsSpool::OldestSegment() const { return ListSpoolSegments(settings_.folder).front().number; }

// Numbers may have gaps once segments are removed, so the next one is looked up rather than
// computed.
int64_t AnalyticsSpool::NextSegmentAfter(int64_t segment) const {
    for (const SpoolSegment& s : ListSpoolSegments(settings_.folder))
        if (s.number > segment) return s.number;
    return current_;
}

void AnalyticsSpool::Append(std::string_view name, const std::vector<engine::services::AnalyticsField>& parameters) {
    SpoolRecord record;
    // The session and a running counter make the id. The counter also advances for events dropped
    // below as too long.
    record.id = session_ + "-" + std::to_string(++counter_);
    record.unixMillis = std::chrono::duration_cast<std::chrono::milliseconds>(clock_.wall().time_since_epoch()).count();
    record.session = session_;
    record.name = std::string(name);
    record.parameters = parameters;
    std::string line = FormatSpoolLine(record);
    if (line.size() > settings_.maxLineBytes) {
        engine::Debug::LogWarning(Format("analytics: event \"", record.name, "\" is ", line.size(), " bytes, over the limit of ",
                                         settings_.maxLineBytes, "; not kept"));
        return;
    }
    // A direct write is allowed only when nothing is held; otherwise the new line would overtake
    // older events. WriteHeld then tries at once from the front of the queue.
    if (held_.empty() && WriteLine(line)) return;
    Hold(std::move(line));
    WriteHeld();
}

// True means the whole line is in the file. After false the caller keeps the line and writes it
// again in full; any fragment left behind is closed off by OpenCurrentFile and passed over by
// ReadBatch.
bool AnalyticsSpool::WriteLine(const std::string& line) {
    if (fd_ < 0) OpenCurrentFile();
    if (fd_ < 0) return false;
    if (!WriteAll(fd_, line)) {
        // Part of the line may be on disk: the reopen ends it before the next one.
        close(fd_);
        fd_ = -1;
        return false;
    }
    currentSize_ += line.size();
    RotateIfFull();
    return true;
}

void AnalyticsSpool::Hold(std::string line) {
    if (held_.empty()) engine::Debug::LogWarning("analytics: the log cannot be written; events are kept in memory until it can");
    // At the limit the oldest line makes room, so memory use stays bounded and the newest events
    // survive.
    if (held_.size() >= settings_.maxHeldEvents) {
        held_.pop_front();
        engine::Debug::LogWarning("analytics: too many events wait for the disk; the oldest is dropped");
    }
    held_.push_back(std::move(line));
}

void AnalyticsSpool::WriteHeld() {
    while (!held_.empty() && WriteLine(held_.front())) held_.pop_front();
}

// Runs after a line is complete, so a segment can exceed rotateBytes by part of a line. With
// current_ at 4, analytics.jsonl becomes analytics.4.jsonl and the new file is segment 5. A cursor
// in segment 4 stays valid, because PathOf now leads to the renamed file and its offsets are
// unchanged.
void AnalyticsSpool::RotateIfFull() {
    if (!owner_ || rotateFailed_ || currentSize_ < settings_.rotateBytes) return;
    const fs::path rotated = settings_.folder / ("analytics." + std::to_string(current_) + ".jsonl");
    close(fd_);
    fd_ = -1;
    if (rename((settings_.folder / kSpoolFileName).c_str(), rotated.c_str()) != 0) {
        engine::Debug::LogWarning(Format("analytics: cannot rotate the log: ", std::strerror(errno)));
        rotateFailed_ = true; // go on in one file rather than try at every event
    } else {
        ++current_;
    }
    OpenCurrentFile();
    DropOldSegments();
}

// Relies on the list running from oldest to newest. With five rotated files and keptRotations 3,
// the excess is 2 and the first two go; at least one rotated file is kept whatever the setting.
// The cursor is not moved here: ReadBatch skips ahead when its file is gone.
void AnalyticsSpool::DropOldSegments() {
    std::vector<SpoolSegment> segments = ListSpoolSegments(settings_.folder);
    segments.pop_back(); // the current file
    int excess = static_cast<int>(segments.size()) - std::max(1, settings_.keptRotations);
    for (int i = 0; i < excess; ++i) {
        const SpoolSegment& old = segments[static_cast<size_t>(i)];
        if (delivering() && cursor_.segment <= old.number)
            engine::Debug::LogWarning(Format("analytics: the collector has not taken the events of ",
                                             old.path.filename().string(), " and the log is full; they are dropped"));
        std::error_code ec;
        fs::remove(old.path, ec);
    }
}

void AnalyticsSpool::Flush() {
    WriteHeld();
    // Asks the system to put the data on disk; a plain write may still sit in its cache.
    if (fd_ >= 0) fdatasync(fd_);
}

// Meant to be called repeatedly: it retries held lines, then starts a request only if none is
// running and the retry delay has passed. The delay uses the steady clock, so changes to the wall
// clock do not affect it.
void AnalyticsSpool::Pump() {
    WriteHeld();
    if (!delivering() || inFlight_ || clock_.steady() < nextAttempt_) return;
    std::optional<Batch> batch = ReadBatch();
    if (!batch) return;
    engine::services::HttpRequest request;
    request.method = engine::services::HttpMethod::Post;
    request.url = settings_.collectorUrl;
    request.contentType = "application/x-ndjson";
    request.body = batch->body;
    request.timeout = settings_.requestTimeout;
    request.maxResponseBytes = 64 << 10;
    // Set before Send, so that an answer arriving during the call can clear it again.
    inFlight_ = true;
    http_->Send(std::move(request),
                [this, life = std::weak_ptr<int>(life_), b = std::move(*batch)](engine::services::HttpResponse r) {
                    // The answer may come after this object is gone; the expired token then keeps
                    // the callback from touching it.
                    if (!life.expired()) OnAnswer(b, r);
                });
}

// Collects whole, parseable lines from the cursor on, up to batchEvents. It moves the cursor only
// past segments that are finished or gone and past mangled lines; the lines returned stay unsent
// until OnAnswer accepts batch.end.
std::optional<AnalyticsSpool::Batch> AnalyticsSpool::ReadBatch() {
    for (;;) {
        if (cursor_.segment > current_) cursor_ = {current_, 0};
        const fs::path path = PathOf(cursor_.segment);
        std::optional<std::string> bytes = ReadAt(path, cursor_.offset, settings_.batchBytes);
        if (!bytes && cursor_.segment < current_) { // dropped by rotation
            cursor_ = {NextSegmentAfter(cursor_.segment), 0};
            continue;
        }
        if (!bytes) return std::nullopt;
        Batch batch;
        size_t consumed = 0;
        while (batch.events < settings_.batchEvents) {
            size_t end = bytes->find('\n', consumed);
            // A line cut by the read limit waits for the next batch. If 100 bytes hold newlines at
            // 39 and 79, consumed ends at 80 and the last 20 bytes are read again later.
            if (end == std::string::npos) break;
            std::string_view line(bytes->data() + consumed, end - consumed);
            consumed = end + 1;
            if (line.empty()) continue;
            if (!ParseSpoolLine(line)) continue; // a mangled line is passed over, not sent
            batch.body.append(line).push_back('\n');
            ++batch.events;
        }
        if (consumed == 0) {
            if (cursor_.segment == current_) return std::nullopt; // all sent, or a line still being written
            cursor_ = {NextSegmentAfter(cursor_.segment), 0};     // the end of a rotated file
            continue;
        }
        // The end counts empty and mangled lines too, so they are not read again after success.
        batch.end = {cursor_.segment, cursor_.offset + static_cast<int64_t>(consumed)};
        if (batch.events == 0) { // nothing but mangled lines: step over them
            cursor_ = batch.end;
            SaveCursor();
            continue;
        }
        return batch;
    }
}

void AnalyticsSpool::OnAnswer(const Batch& batch, const engine::services::HttpResponse& response) {
    inFlight_ = false;
    if (response.ok) {
        if (failures_ > 0)
            engine::Debug::Log(Format("analytics: the collector takes events again after ", failures_, " failed tries"));
        cursor_ = batch.end;
        SaveCursor();
        failures_ = 0;
        retryDelay_ = std::chrono::milliseconds{0};
        // Clearing the time lets the next Pump send immediately, so a backlog drains without
        // pauses.
        nextAttempt_ = {};
        return;
    }
    ++failures_;
    // The delay doubles up to the limit: with a first retry of 1 s and a longest of 5 s, the waits
    // are 1, 2, 4, 5 and 5 s. The cursor stays put, so the same events are offered again.
    retryDelay_ = failures_ == 1 ? settings_.firstRetry : std::min(retryDelay_ * 2, settings_.longestRetry);
    nextAttempt_ = clock_.steady() + retryDelay_;
    engine::Debug::LogWarning(Format("analytics: sending ", batch.events, " events to ", UrlForLog(settings_.collectorUrl),
                                     " failed (", response.error, "); trying again in ", retryDelay_.count() / 1000.0, " s"));
}

void AnalyticsSpool::SaveCursor() {
    // Written aside and renamed over: a kill leaves the old cursor or the new one,
    // and an old one only sends a batch again.
    const fs::path path = settings_.folder / kSpoolCursorFileName;
    // The temporary file sits in the same folder because rename replaces a file atomically only
    // within one file system.
    const fs::path aside = settings_.folder / "analytics.sent.tmp";
    int fd = open(aside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool written = fd >= 0 && WriteAll(fd, FormatSpoolCursor(cursor_));
    if (fd >= 0) close(fd);
    if (!written || rename(aside.c_str(), path.c_str()) != 0)
        engine::Debug::LogWarning(Format("analytics: cannot write ", path.string(), ": ", std::strerror(errno)));
}

// Counts bytes on disk from the cursor on; lines held in memory are not included. With the cursor
// at {3, 400}, segment 3 of 1000 bytes and segment 4 of 500, the result is 600 + 500 = 1100.
uint64_t AnalyticsSpool::unsentBytes() const {
    uint64_t total = 0;
    for (const SpoolSegment& s : ListSpoolSegments(settings_.folder)) {
        if (s.number < cursor_.segment) continue;
        uint64_t size = s.number == current_ ? currentSize_ : FileSize(s.path);
        uint64_t skip = s.number == cursor_.segment ? static_cast<uint64_t>(cursor_.offset) : 0;
        // The comparison avoids unsigned wrap-around when a file is shorter than the offset or its
        // size cannot be read.
        total += size > skip ? size - skip : 0;
    }
    return total;
}

} // namespace platform::services
