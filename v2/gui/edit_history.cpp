/*
 * Records a text buffer's changes from its signals and plays them back for undo and redo. The
 * begin signal of a user action opens a bracket, the insert and delete signals add edits to a step
 * through record, and the end signal lets endStep join the step to the one before. undo and redo
 * move a step between two stacks and replay it with recording switched off. Positions are
 * character offsets that hold for the text as it was at that edit, so steps must be replayed in
 * strict order.
 */
#include "gui/edit_history.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

EditHistory::EditHistory(GtkTextView* view)
    : m_view(view), m_buffer(gtk_text_view_get_buffer(view)) {
    // Held, so that the handlers can be taken off when the history goes, even
    // after the view.
    g_object_ref(m_buffer);
    g_signal_connect(m_buffer, "begin-user-action", G_CALLBACK(onBeginUserAction), this);
    g_signal_connect(m_buffer, "end-user-action", G_CALLBACK(onEndUserAction), this);
    // Before the buffer's own handlers: the iterators still point at the text.
    g_signal_connect(m_buffer, "insert-text", G_CALLBACK(onInsertText), this);
    // The deleted text can be read only before the buffer removes it.
    g_signal_connect(m_buffer, "delete-range", G_CALLBACK(onDeleteRange), this);
}

EditHistory::~EditHistory() {
    // The handlers hold a plain pointer to this object, so they must go before it does.
    g_signal_handlers_disconnect_by_data(m_buffer, this);
    g_object_unref(m_buffer);
}

void EditHistory::onBeginUserAction(GtkTextBuffer*, void* self) {
    auto* history = static_cast<EditHistory*>(self);
    // User actions can nest; the outermost one makes the step.
    if (history->m_userActionDepth++ == 0) history->m_stepBegun = false;
}

void EditHistory::onEndUserAction(GtkTextBuffer*, void* self) {
    auto* history = static_cast<EditHistory*>(self);
    // The test for zero covers an end whose beginning came before the history was attached.
    if (history->m_userActionDepth > 0 && --history->m_userActionDepth == 0) history->endStep();
}

void EditHistory::onInsertText(GtkTextBuffer*, GtkTextIter* at, char* text, int bytes, void* self) {
    auto* history = static_cast<EditHistory*>(self);
    // The replay changes the buffer outside a user action; without this test the next lines would
    // clear the history in the middle of an undo.
    if (history->m_replaying) return;
    if (history->m_userActionDepth == 0) {
        // The recorded positions no longer fit a text changed from outside.
        history->clear();
        return;
    }
    // A negative count means that the text ends with a zero byte.
    const std::size_t size = bytes < 0 ? std::char_traits<char>::length(text) : bytes;
    history->record({true, gtk_text_iter_get_offset(at),
                     g_utf8_strlen(text, static_cast<gssize>(size)), std::string(text, size)});
}

void EditHistory::onDeleteRange(GtkTextBuffer* buffer, GtkTextIter* start, GtkTextIter* end,
                                void* self) {
    auto* history = static_cast<EditHistory*>(self);
    if (history->m_replaying) return;
    if (history->m_userActionDepth == 0) {
        history->clear();
        return;
    }
    const long from = gtk_text_iter_get_offset(start);
    const long to = gtk_text_iter_get_offset(end);
    if (to == from) return;
    // The slice keeps one character for anything that is not text, so that
    // positions stay right.
    gchar* text = gtk_text_buffer_get_slice(buffer, start, end, TRUE);
    history->record({false, std::min(from, to), std::abs(to - from), text});
    g_free(text);
}

// The step is opened by the first edit and not by the user action, so an action that changes
// nothing keeps the redo stack.
void EditHistory::record(Edit edit) {
    if (edit.length == 0) return;
    if (!m_stepBegun) {
        m_redo.clear();
        m_undo.emplace_back();
        m_stepBegun = true;
    }
    std::vector<Edit>& edits = m_undo.back().edits;
    if (!edits.empty()) {
        Edit& last = edits.back();
        // Inserting "ab" at 5 and then "c" at 7 becomes one insertion of "abc" at 5.
        if (last.inserted && edit.inserted && last.position + last.length == edit.position) {
            last.text += edit.text;
            last.length += edit.length;
            return;
        }
        if (!last.inserted && !edit.inserted && edit.position == last.position) {
            last.text += edit.text;  // forward delete
            last.length += edit.length;
            return;
        }
        if (!last.inserted && !edit.inserted && edit.position + edit.length == last.position) {
            last.text.insert(0, edit.text);  // backspace
            last.position = edit.position;
            last.length += edit.length;
            return;
        }
    }
    edits.push_back(std::move(edit));
}

// A user action ended: one character typed or erased next to the step before
// joins it, until a word begins after a blank.
void EditHistory::endStep() {
    if (!m_stepBegun) return;
    m_stepBegun = false;
    Step& step = m_undo.back();
    const Edit& edit = step.edits.back();
    // An action with several edits, such as typing over a selection, stays a step of its own.
    const bool single = step.edits.size() == 1 && edit.length == 1;
    if (single && m_undo.size() >= 2) {
        Step& before = m_undo[m_undo.size() - 2];
        Edit& last = before.edits.back();
        bool joins = false;
        // Typing "to be" gives two steps, "to " and "be": the blank joins the word before it, but
        // the b after the blank does not.
        if (before.typing && last.inserted == edit.inserted) {
            if (edit.inserted)
                joins = last.position + last.length == edit.position &&
                        !(isBlank(last.text.back()) && !isBlank(edit.text.front()));
            else
                joins = edit.position == last.position || edit.position + 1 == last.position;
        }
        if (joins) {
            if (!edit.inserted && edit.position + 1 == last.position) {
                last.text.insert(0, edit.text);
                last.position = edit.position;
            } else {
                last.text += edit.text;
            }
            last.length += 1;
            // The character now belongs to the step before, so its own step goes.
            m_undo.pop_back();
            return;
        }
    }
    // Judged by the last edit, so after a selection is replaced by one typed character, the next
    // characters can still join.
    step.typing = edit.length == 1;
}

// Backwards, the edits run from last to first with insertion and deletion swapped. If "abc" at 5
// was replaced by "x", undo deletes the x at 5 and then inserts "abc" there.
void EditHistory::replay(const Step& step, bool backwards) {
    m_replaying = true;
    long caret = 0;
    const auto apply = [this, &caret](const Edit& edit, bool insert) {
        GtkTextIter start;
        // Looked up afresh for each edit, because a change of the buffer invalidates its
        // iterators.
        gtk_text_buffer_get_iter_at_offset(m_buffer, &start, static_cast<gint>(edit.position));
        if (insert) {
            gtk_text_buffer_insert(m_buffer, &start, edit.text.data(),
                                   static_cast<gint>(edit.text.size()));
            caret = edit.position + edit.length;
        } else {
            GtkTextIter end;
            gtk_text_buffer_get_iter_at_offset(m_buffer, &end,
                                               static_cast<gint>(edit.position + edit.length));
            gtk_text_buffer_delete(m_buffer, &start, &end);
            caret = edit.position;
        }
    };
    if (backwards)
        for (auto it = step.edits.rbegin(); it != step.edits.rend(); ++it)
            apply(*it, !it->inserted);
    else
        for (const Edit& edit : step.edits) apply(edit, edit.inserted);
    m_replaying = false;

    GtkTextIter at;
    gtk_text_buffer_get_iter_at_offset(m_buffer, &at, static_cast<gint>(caret));
    gtk_text_buffer_place_cursor(m_buffer, &at);
    gtk_text_view_scroll_mark_onscreen(m_view, gtk_text_buffer_get_insert(m_buffer));
}

void EditHistory::undo() {
    if (m_undo.empty()) return;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    replay(step, true);
    // Typing after an undo or redo must start a new step, so this step and the one now on top are
    // both closed to joining.
    step.typing = false;
    m_redo.push_back(std::move(step));
    if (!m_undo.empty()) m_undo.back().typing = false;
}

void EditHistory::redo() {
    if (m_redo.empty()) return;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    replay(step, false);
    // Pushed directly and not through record, which would drop the steps still to be redone.
    m_undo.push_back(std::move(step));
}

void EditHistory::clear() {
    m_undo.clear();
    m_redo.clear();
    // A begun step implies that m_undo is not empty, which record relies on when it takes the last
    // step.
    m_stepBegun = false;
}
