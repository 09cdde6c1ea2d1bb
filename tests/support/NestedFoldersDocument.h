#pragma once

#include <QByteArray>

// The text of a project document whose page folders nest the given number
// of levels deep, as a crafted file could hold them.
inline QByteArray nestedFoldersProjectDocument(int levels)
{
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ProjectData><virtual_folders>";
    for (int i = 0; i < levels; ++i)
        text += "<folders type=\"List[VirtualFolderItem]\"><ITEM><label>f</label>";
    for (int i = 0; i < levels; ++i)
        text += "</ITEM></folders>";
    text += "</virtual_folders></ProjectData>\n";
    return text;
}
