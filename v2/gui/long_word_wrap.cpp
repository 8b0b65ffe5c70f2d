/*
 * Switches a GTK text view between breaking lines at words and breaking them anywhere, depending
 * on whether its text holds a run without white space longer than kLongestWordWrapped.
 * keepLongWordsWrapping checks the existing text and connects two buffer handlers, which then
 * follow each insertion and deletion. Both rely on wordRuns or on a short scan around the change,
 * and setWrap applies the result.
 */
#include "gui/long_word_wrap.h"

#include <gtk/gtk.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstring>

namespace {

bool isWhiteSpace(gunichar c) { return g_unichar_isspace(c); }

// Characters without white space next to the iterator, going back (or forward), up to
// kLongestWordWrapped + 1.
long runBefore(GtkTextIter iter) {
    long count = 0;
    // The scan stops one past the limit, which is enough to know it is exceeded and keeps the cost
    // small in a huge word. The iterator is a copy, so the caller's does not move.
    while (count <= kLongestWordWrapped && gtk_text_iter_backward_char(&iter) &&
           !isWhiteSpace(gtk_text_iter_get_char(&iter)))
        ++count;
    return count;
}

long runAfter(GtkTextIter iter) {
    long count = 0;
    while (count <= kLongestWordWrapped && !gtk_text_iter_is_end(&iter) &&
           !isWhiteSpace(gtk_text_iter_get_char(&iter))) {
        ++count;
        gtk_text_iter_forward_char(&iter);
    }
    return count;
}

bool holdsLongWord(GtkTextBuffer* buffer) {
    GtkTextIter start, end;
    gtk_text_buffer_get_bounds(buffer, &start, &end);
    // This copies the whole text, and the copy must be freed with g_free.
    gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, TRUE);
    const long longest = wordRuns(text, std::strlen(text)).longest;
    g_free(text);
    return longest > kLongestWordWrapped;
}

void setWrap(GtkTextView* view, bool longWord) {
    const GtkWrapMode mode = longWord ? GTK_WRAP_CHAR : GTK_WRAP_WORD_CHAR;
    // The mode is set only when it differs, to spare a needless new layout.
    if (gtk_text_view_get_wrap_mode(view) != mode) gtk_text_view_set_wrap_mode(view, mode);
}

// A change can only make a long run where it happened; once the control breaks anywhere,
// any change may have ended the last long run, so the whole text is looked at again.
void onInsertText(GtkTextBuffer* buffer, GtkTextIter* end, gchar* text, gint bytes, gpointer view) {
    auto* textView = static_cast<GtkTextView*>(view);
    if (gtk_text_view_get_wrap_mode(textView) == GTK_WRAP_CHAR) {
        setWrap(textView, holdsLongWord(buffer));
        return;
    }
    const WordRuns runs = wordRuns(text, static_cast<std::size_t>(bytes));
    GtkTextIter start = *end;
    // The handler runs after the insertion, so the iterator stands behind the new text; going back
    // by its characters, not its bytes, finds the beginning.
    gtk_text_iter_backward_chars(&start, static_cast<gint>(g_utf8_strlen(text, bytes)));
    const long before = runs.leading == 0 && !runs.whole ? 0 : runBefore(start);
    const long after = runs.trailing == 0 && !runs.whole ? 0 : runAfter(*end);
    // Text without white space links its neighbours: "abc" put between "xx" and "yy" gives 2 + 3 +
    // 2 = 7. Otherwise each end joins its own side: "ab cd" there gives max(2 + 2, 2 + 2) = 4.
    const long joined = runs.whole ? before + runs.longest + after
                                   : std::max(before + runs.leading, runs.trailing + after);
    setWrap(textView, std::max(runs.longest, joined) > kLongestWordWrapped);
}

void onDeleteRange(GtkTextBuffer* buffer, GtkTextIter* start, GtkTextIter*, gpointer view) {
    auto* textView = static_cast<GtkTextView*>(view);
    if (gtk_text_view_get_wrap_mode(textView) == GTK_WRAP_CHAR)
        setWrap(textView, holdsLongWord(buffer));
    else if (runBefore(*start) + runAfter(*start) > kLongestWordWrapped)
        setWrap(textView, true);
}

}  // namespace

WordRuns wordRuns(const char* utf8, std::size_t bytes) {
    WordRuns runs;
    long current = 0;
    const char* end = utf8 + bytes;
    // g_utf8_find_next_char returns null at the end, hence the null test.
    for (const char* p = utf8; p != nullptr && p < end; p = g_utf8_find_next_char(p, end)) {
        if (isWhiteSpace(g_utf8_get_char_validated(p, end - p))) {
            // The first white space closes the leading run: "ab cde" gives leading 2, trailing 3
            // and longest 3.
            if (runs.whole) runs.leading = current;
            runs.whole = false;
            current = 0;
        } else {
            runs.longest = std::max(runs.longest, ++current);
        }
    }
    runs.trailing = current;
    if (runs.whole) runs.leading = current;
    return runs;
}

void keepLongWordsWrapping(wxTextCtrl* control) {
    GtkWidget* widget = control->GetConnectWidget();
    if (widget == nullptr || !GTK_IS_TEXT_VIEW(widget)) return;
    GtkTextView* view = GTK_TEXT_VIEW(widget);
    // Controls with another wrap mode are left alone.
    if (gtk_text_view_get_wrap_mode(view) != GTK_WRAP_WORD_CHAR) return;
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
    // Connected after the default handler, so that the buffer already holds the change when it is
    // examined.
    g_signal_connect_after(buffer, "insert-text", G_CALLBACK(onInsertText), view);
    g_signal_connect_after(buffer, "delete-range", G_CALLBACK(onDeleteRange), view);
    setWrap(view, holdsLongWord(buffer));
}
