/*
 * Implements the test host. A message box is answered from the one-shot script queue first, then
 * from standing answers, then by a default chosen from its button set, and every box is recorded.
 * File dialogs, sounds, shell opens and print jobs are also recorded, with scripted or
 * configurable results. A virtual clock keeps each running timer's next due time and start
 * sequence, and advance fires the timers in due order, rescheduling each one before it fires. Text
 * metrics are fixed, and enlarge stores a zoomed place per form that shownPlace prefers until that
 * form is hidden or destroyed.
 */
#include "platform/ui/headless_host.h"

#include <algorithm>

#include "platform/ui/app.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui {

void HeadlessHost::expectMsgBox(std::string contains, int answer, long thinkMs) {
    script_.push_back({std::move(contains), answer, thinkMs});
}
void HeadlessHost::alwaysAnswer(std::string contains, int answer) { always_.push_back({std::move(contains), answer, 0}); }

std::vector<std::string> HeadlessHost::unscripted() const {
    std::vector<std::string> v;
    for (auto& b : boxes_)
        if (!b.scripted) v.push_back(b.title + ": " + b.prompt);
    return v;
}

int HeadlessHost::msgBox(const std::string& prompt, int buttons, const std::string& title) {
    // Only the front script is tried, and an empty contains matches any prompt; a script that does
    // not match stays queued, so scripts must follow the order in which the boxes appear.
    if (!script_.empty() && (script_.front().contains.empty() || prompt.find(script_.front().contains) != std::string::npos)) {
        // The script is copied and popped before advance, because a timer ticking during thinkMs
        // may open boxes that consume the next scripts.
        const Script s = script_.front();
        script_.pop_front();
        boxes_.push_back({prompt, buttons, title, s.answer, true});
        // The program's timers tick while the user reads the box.
        if (s.thinkMs > 0) advance(s.thinkMs);
        return s.answer;
    }
    // Standing answers are tried in the order they were added, and the first whose text occurs in
    // the prompt wins.
    for (auto& s : always_)
        if (prompt.find(s.contains) != std::string::npos) {
            boxes_.push_back({prompt, buttons, title, s.answer, true});
            return s.answer;
        }
    // The low three bits select the button set: the Yes/No sets answer No, OK/Cancel and
    // Retry/Cancel answer Cancel, and any other set answers OK.
    int set = buttons & 7;
    int a = set == vbYesNo || set == vbYesNoCancel ? vbNo : set == vbOKCancel || set == vbRetryCancel ? vbCancel : vbOK;
    boxes_.push_back({prompt, buttons, title, a, false});
    if (onUnscripted) onUnscripted("Unscripted message box \"" + title + "\": " + prompt);
    return a;
}

void HeadlessHost::expectFileDialog(std::optional<std::string> path) { fileAnswers_.push_back(std::move(path)); }

std::optional<std::string> HeadlessHost::openFileDialog(const FileDialogRequest& request) {
    dialogs_.push_back(request);
    // With no answer queued, the dialog counts as cancelled.
    if (fileAnswers_.empty()) {
        if (onUnscripted) onUnscripted("Unscripted file dialog: " + request.title);
        return std::nullopt;
    }
    auto a = fileAnswers_.front();
    fileAnswers_.pop_front();
    return a;
}

void HeadlessHost::playSound(const std::string& path) { sounds_.push_back(path); }

bool HeadlessHost::shellOpen(const std::string& target) {
    opens_.push_back(target);
    return shellOpenResult;
}

bool HeadlessHost::print(const PrintJob& job) {
    if (printFails && printFails(job)) return false;
    jobs_.push_back(job);
    return true;
}

// Only the records are cleared; scripts, standing answers, queued file answers, timers and
// enlargements stay.
void HeadlessHost::clearRecords() {
    boxes_.clear();
    sounds_.clear();
    opens_.clear();
    jobs_.clear();
    dialogs_.clear();
    shownLog.clear();
}

void HeadlessHost::timerChanged(Timer& t) {
    // A start or restart makes the first tick due one Interval from now, with a new sequence
    // number; at now 1000 with Interval 250 it is due at 1250.
    if (t.running()) timers_[&t] = {now_ + t.Interval, ++seq_};
    else timers_.erase(&t);
}

void HeadlessHost::timerRemoved(Timer& t) { timers_.erase(&t); }

bool HeadlessHost::timerRunning(const Timer& t) const { return timers_.count(const_cast<Timer*>(&t)) != 0; }

void HeadlessHost::advance(long ms) {
    const long end = now_ + ms;
    for (;;) {
        Timer* next = nullptr;
        Running best{0, 0};
        // Ties on due time go to the lower seq, which is the earlier start. For example, A started
        // before B with intervals 100 and 50, then advance(100): B ticks at 50, then A and B are
        // both due at 100 and A ticks first.
        for (auto& [t, r] : timers_)
            if (r.due <= end && (!next || r.due < best.due || (r.due == best.due && r.seq < best.seq))) {
                next = t;
                best = r;
            }
        // The loop ends when nothing is due by end or when the App has ended.
        if (!next || (app_ && app_->ended())) break;
        now_ = std::max(now_, best.due);
        // The next tick is due one interval on, unless the handler restarts or stops it.
        timers_[next] = {best.due + next->Interval, best.seq};
        // fire runs after the reschedule, so a handler that stops or restarts this timer replaces
        // the entry just written, through timerChanged.
        next->fire();
    }
    // A tick that waited in a message box may have moved the clock past the end already.
    now_ = std::max(now_, end);
}

double HeadlessHost::textWidth(const Font& font, std::string_view text) {
    size_t chars = 0;
    // Counting only bytes that are not UTF-8 continuation bytes counts characters, not bytes; for
    // example, bold "Ab" at 10 points is 2 * 10 * 11 = 220 twips.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++chars;
    return static_cast<double>(chars) * font.Size * (font.Bold ? 11 : 10);
}

double HeadlessHost::textHeight(const Font& font) { return font.Size * 24; }

void HeadlessHost::enlarge(Form& f, double left, double top, double width, double height) {
    f.Left = left;
    f.Top = top;
    // side and above are the design frame's left and top thicknesses, and the bottom edge is taken
    // to be as thick as a side.
    const ShownPlace design = DesignPlace(f);
    // The frame keeps its thickness; the room inside it is the contents'.
    const double side = design.clientLeft - design.left, above = design.clientTop - design.top;
    const double roomWidth = width - 2 * side, roomHeight = height - above - side;
    // The zoom is the smaller of the two room ratios and never below 1, and leftover room is split
    // evenly on both sides. For example, a 4800 x 3600 client with side 60 and above 405, enlarged
    // to 9720 x 7665, gets rooms of 9600 and 7200 and a zoom of 2.
    const double zoom = std::max(1.0, std::min(roomWidth / f.ScaleWidth, roomHeight / f.ScaleHeight));
    enlarged_[&f] = {.left = left,
                     .top = top,
                     .width = width,
                     .height = height,
                     .clientLeft = left + side + (roomWidth - f.ScaleWidth * zoom) / 2,
                     .clientTop = top + above + (roomHeight - f.ScaleHeight * zoom) / 2,
                     .zoom = zoom};
}

ShownPlace HeadlessHost::shownPlace(const Form& f) {
    auto it = enlarged_.find(&f);
    return it == enlarged_.end() ? DesignPlace(f) : it->second;
}

void HeadlessHost::formShown(Form& f) { shownLog.push_back(f.name()); }

void HeadlessHost::processEvents() {
    // Timers due by now tick inside DoEvents; the clock moves on only if the test says so.
    advance(doEventsMs);
}

}  // namespace ui
