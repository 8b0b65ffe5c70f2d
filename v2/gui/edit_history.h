// The undo history of a multi-line GTK text view: the user's edits, kept as the
// texts they inserted and deleted with their character positions.
//
// An edit is what the buffer does inside a user action (typing, cut, paste,
// delete, drag and drop). A change of the content outside one is the program's
// own (ChangeValue, AppendText): the history starts over. Styles are no edits:
// they are never recorded, and an undo leaves them as they are.
#pragma once

#include <string>
#include <vector>

typedef struct _GtkTextView GtkTextView;
typedef struct _GtkTextBuffer GtkTextBuffer;
typedef struct _GtkTextIter GtkTextIter;

class EditHistory {
  public:
    explicit EditHistory(GtkTextView* view);
    ~EditHistory();
    EditHistory(const EditHistory&) = delete;
    EditHistory& operator=(const EditHistory&) = delete;

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    // Each puts the caret after the last change it makes and shows it.
    void undo();
    void redo();

  private:
    struct Edit {
        bool inserted;  // else deleted
        long position;  // characters
        long length;    // characters
        std::string text;
    };
    // What one user action did, in order. Typed characters join the step before.
    struct Step {
        std::vector<Edit> edits;
        bool typing = false;
    };

    // The buffer's signals; self is the history.
    static void onBeginUserAction(GtkTextBuffer*, void* self);
    static void onEndUserAction(GtkTextBuffer*, void* self);
    static void onInsertText(GtkTextBuffer*, GtkTextIter* at, char* text, int bytes, void* self);
    static void onDeleteRange(GtkTextBuffer*, GtkTextIter* start, GtkTextIter* end, void* self);

    void record(Edit edit);
    void endStep();
    void replay(const Step& step, bool backwards);
    void clear();

    GtkTextView* m_view;
    GtkTextBuffer* m_buffer;
    std::vector<Step> m_undo;
    std::vector<Step> m_redo;
    int m_userActionDepth = 0;
    bool m_stepBegun = false;  // the current user action has recorded an edit
    bool m_replaying = false;
};
