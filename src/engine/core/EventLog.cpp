/*
 * Builds each game event as one JSON line in memory and, when the line object is destroyed, passes
 * it to the open file and to the listener. The file, its flags and the shared line buffer are
 * plain file-level state, so lines must be written from one thread at a time. File text waits in
 * stdio's buffer until EndFrame flushes it, the buffer fills or the file is closed. A failed write
 * stops further file output until the next Open, while the listener still gets its lines.
 */
#include "engine/core/EventLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace eng {
namespace {
FILE* g_file = nullptr;
bool g_writeFailed = false;
bool g_unflushed = false;  // lines written since the last flush
std::string g_lineBuffer;
bool g_lineBufferInUse = false;
// Numbers as printf's "%.4f" and "%lld" would write them, without its parsing of a format.
void AppendFixed(std::string& out, double value) {
    // The longest case is a sign, 309 digits, a point and four decimals, 315 characters, so the
    // conversion cannot run out of room.
    char buf[400];  // a double's longest fixed form with four decimals
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 4).ptr);
}
void AppendInt(std::string& out, int64_t value) {
    char buf[24];
    out.append(buf, std::to_chars(buf, buf + sizeof buf, value).ptr);
}
// A function-local static is constructed on first use, so the listener can be set even during
// another file's static initialisation.
EventLog::Listener& ListenerRef() {
    static EventLog::Listener listener;
    return listener;
}
}  // namespace

bool EventLog::Open(const std::string& path) {
    Close();
    // Cleared after Close, because closing the previous file may itself set the flag.
    g_writeFailed = false;
    g_file = std::fopen(path.c_str(), "w");
    // Room for a busy frame's lines, so the frame's end writes them at once.
    if (g_file) std::setvbuf(g_file, nullptr, _IOFBF, 1 << 16);
    return g_file != nullptr;
}

bool EventLog::Close() {
    // fclose writes out what is still buffered, so a failure may first show up here.
    if (g_file && std::fclose(g_file) != 0) g_writeFailed = true;
    g_file = nullptr;
    g_unflushed = false;
    return !g_writeFailed;
}

void EventLog::EndFrame() {
    if (!g_unflushed) return;
    g_unflushed = false;
    if (g_file && !g_writeFailed && std::fflush(g_file) != 0) g_writeFailed = true;
}

bool EventLog::writeFailed() { return g_writeFailed; }

bool EventLog::enabled() { return g_file || ListenerRef(); }

void EventLog::SetListener(Listener listener) { ListenerRef() = std::move(listener); }

void EventLog::AppendEscaped(std::string& out, std::string_view text) {
    for (char ch : text) {
        // As a signed char, a UTF-8 byte of 0x80 or above would be negative and pass the control
        // character test below; this way such bytes are copied unchanged.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
}

EventLog::Line::Line(std::string_view type) : active_(EventLog::enabled()) {
    if (!active_) return;
    // A line begun while another is open, for example by a listener that emits, finds the buffer
    // taken and builds in its own_ string.
    if (!g_lineBufferInUse) {
        g_lineBufferInUse = shared_ = true;
        text_ = &g_lineBuffer;
    }
    *text_ = "{\"t\":";
    AppendFixed(*text_, Time::time());
    *text_ += ",\"frame\":";
    AppendInt(*text_, Time::frameCount());
    *text_ += ",\"type\":\"";
    AppendEscaped(*text_, type);
    *text_ += '"';
}

void EventLog::Line::Key(std::string_view key) {
    *text_ += ",\"";
    AppendEscaped(*text_, key);
    *text_ += "\":";
}

EventLog::Line& EventLog::Line::Str(std::string_view key, std::string_view value) {
    if (!active_) return *this;
    Key(key);
    *text_ += '"';
    AppendEscaped(*text_, value);
    *text_ += '"';
    return *this;
}

EventLog::Line& EventLog::Line::Num(std::string_view key, double value) {
    if (!active_) return *this;
    Key(key);
    // JSON has no NaN or infinity, so these become null and the line stays parseable.
    if (!std::isfinite(value)) {
        *text_ += "null";
        return *this;
    }
    AppendFixed(*text_, value);
    return *this;
}

EventLog::Line& EventLog::Line::Int(std::string_view key, int64_t value) {
    if (!active_) return *this;
    Key(key);
    AppendInt(*text_, value);
    return *this;
}

EventLog::Line& EventLog::Line::Bool(std::string_view key, bool value) {
    if (!active_) return *this;
    Key(key);
    *text_ += value ? "true" : "false";
    return *this;
}

EventLog::Line& EventLog::Line::Vec3(std::string_view key, float x, float y, float z) {
    if (!active_) return *this;
    Key(key);
    *text_ += '[';
    AppendFixed(*text_, x);
    *text_ += ',';
    AppendFixed(*text_, y);
    *text_ += ',';
    AppendFixed(*text_, z);
    *text_ += ']';
    return *this;
}

EventLog::Line::~Line() {
    if (!active_) return;
    *text_ += '}';
    if (g_file && !g_writeFailed) {
        // A lost line would make the file lie about the run: the first failure is kept.
        *text_ += '\n';
        if (std::fwrite(text_->data(), 1, text_->size(), g_file) != text_->size()) g_writeFailed = true;
        // The listener gets the line without the newline that the file needs.
        text_->pop_back();
        g_unflushed = true;
    }
    if (ListenerRef()) ListenerRef()(*text_);
    // Released only after the listener returns; otherwise a line emitted inside it would overwrite
    // the text it is reading.
    if (shared_) g_lineBufferInUse = false;
}

}  // namespace eng
