// The texts of Qt's own that the program's message boxes and its folder chooser show. Qt 6.4 looks
// them up in Qt's own translation contexts, and Debian ships no Qt translation for Hindi or
// Tamil: marked here, the program's translations carry them. Only lupdate reads these lists.
#include <QCoreApplication>

#include <array>

namespace {

struct TextWithComment {
    const char* source;
    const char* comment;
};

[[maybe_unused]] constexpr std::array message_box_texts{
    //: A message box's button that closes it.
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    //: The folder chooser's button that closes it, choosing nothing.
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    //: Answers the folder chooser's question "delete it?" with yes.
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    //: Answers the folder chooser's question "delete it?" with no.
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
};

[[maybe_unused]] constexpr std::array folder_chooser_texts{
    //: The folder chooser: heads the box of the folder on show.
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    //: The folder chooser's button to the folder shown before.
    QT_TRANSLATE_NOOP("QFileDialog", "Back"),
    //: The folder chooser's button to the folder shown before, as a screen reader describes it.
    QT_TRANSLATE_NOOP("QFileDialog", "Go back"),
    //: The folder chooser's button to the folder left by Back.
    QT_TRANSLATE_NOOP("QFileDialog", "Forward"),
    //: The folder chooser's button to the folder left by Back, as a screen reader describes it.
    QT_TRANSLATE_NOOP("QFileDialog", "Go forward"),
    //: The folder chooser's button to the folder that holds the one on show.
    QT_TRANSLATE_NOOP("QFileDialog", "Parent Directory"),
    QT_TRANSLATE_NOOP("QFileDialog", "Go to the parent directory"),
    //: The folder chooser's button that makes a folder in the one on show.
    QT_TRANSLATE_NOOP("QFileDialog", "Create New Folder"),
    //: The same button, as a screen reader describes it.
    QT_TRANSLATE_NOOP("QFileDialog", "Create a New Folder"),
    //: The folder chooser's button that shows the folders as a list of names.
    QT_TRANSLATE_NOOP("QFileDialog", "List View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to list view mode"),
    //: The folder chooser's button that shows the folders with their size, kind and date.
    QT_TRANSLATE_NOOP("QFileDialog", "Detail View"),
    QT_TRANSLATE_NOOP("QFileDialog", "Change to detail view mode"),
    //: The folder chooser's list of places at its left.
    QT_TRANSLATE_NOOP("QFileDialog", "Sidebar"),
    QT_TRANSLATE_NOOP("QFileDialog", "List of places and bookmarks"),
    //: The folder chooser's list of the folders in the one on show.
    QT_TRANSLATE_NOOP("QFileDialog", "Files"),
    //: The folder chooser: heads the box of which kind of files it shows.
    QT_TRANSLATE_NOOP("QFileDialog", "Files of type:"),
    //: The only kind of files the folder chooser shows: folders.
    QT_TRANSLATE_NOOP("QFileDialog", "Directories"),
    //: The folder chooser: heads the box of the folder's name.
    QT_TRANSLATE_NOOP("QFileDialog", "Directory:"),
    //: The folder chooser's button that takes the folder; & marks the key that presses it.
    QT_TRANSLATE_NOOP("QFileDialog", "&Choose"),
    //: The folder chooser's menu on a folder: renames it.
    QT_TRANSLATE_NOOP("QFileDialog", "&Rename"),
    //: The folder chooser's menu on a folder: deletes it.
    QT_TRANSLATE_NOOP("QFileDialog", "&Delete"),
    //: The folder chooser's menu: shows the folders whose name starts with a dot.
    QT_TRANSLATE_NOOP("QFileDialog", "Show &hidden files"),
    //: The folder chooser's menu: makes a folder.
    QT_TRANSLATE_NOOP("QFileDialog", "&New Folder"),
    //: The name a new folder is given until it is renamed.
    QT_TRANSLATE_NOOP("QFileDialog", "New Folder"),
    //: The menu of the folder chooser's column headings: Qt puts a heading ("Size") after it.
    QT_TRANSLATE_NOOP("QFileDialog", "Show "),
    //: The folder chooser's list of the folders chosen lately.
    QT_TRANSLATE_NOOP("QFileDialog", "Recent Places"),
    //: The menu on a place of the folder chooser's list: takes it off the list.
    QT_TRANSLATE_NOOP("QFileDialog", "Remove"),
    //: The title of the folder chooser's question whether to delete a folder.
    QT_TRANSLATE_NOOP("QFileDialog", "Delete"),
    QT_TRANSLATE_NOOP("QFileDialog", "Are you sure you want to delete '%1'?"),
    QT_TRANSLATE_NOOP("QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?"),
    QT_TRANSLATE_NOOP("QFileDialog", "Could not delete directory."),
    QT_TRANSLATE_NOOP("QFileDialog", "%1\nDirectory not found.\nPlease verify the correct "
                                     "directory name was given."),
    //: A heading of the folder chooser's columns: the folder's name.
    QT_TRANSLATE_NOOP("QFileSystemModel", "Name"),
    //: A heading of the folder chooser's columns: the file's size.
    QT_TRANSLATE_NOOP("QFileSystemModel", "Size"),
    //: A heading of the folder chooser's columns: when the folder was last changed.
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
    //: The folder chooser's place that holds every disk.
    QT_TRANSLATE_NOOP("QFileSystemModel", "Computer"),
    //: The kind of a disk, in the folder chooser's Type column.
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive"),
    //: The kind of a file, in the folder chooser's Type column.
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "File"),
    //: The kind of what is neither file, folder nor link, in the folder chooser's Type column.
    QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Unknown"),
};

[[maybe_unused]] constexpr std::array<TextWithComment, 3> folder_chooser_texts_with_comment{{
    //: A heading of the folder chooser's columns: what kind of entry it is.
    QT_TRANSLATE_NOOP3("QFileSystemModel", "Type", "All other platforms"),
    //: The kind of a folder, in the folder chooser's Type column.
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms"),
    //: The kind of a link, in the folder chooser's Type column.
    QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Shortcut", "All other platforms"),
}};

} // namespace
