#pragma once

#include <QIcon>

#include <vector>

namespace cloneeditor {

// The clone window's images, drawn at run time: the tree's (0 receiver,
// 1 folder, 2 and 3 notes, 4 warning mark, 5 error mark) and the tool
// bar's (0 new, 1 open, 2 save, 3..6 the ports, 7 clone read, 8 clone
// write, 9 clone information, 10 pen, 11 fill, 12 slider, 13 import,
// 14 export, 15..18 first, previous, next and last page, 19 zoom).
std::vector<QIcon> CloneTreeImages();
std::vector<QIcon> CloneToolBarImages();

// The image with the mark drawn over its lower right part.
QIcon MarkedIcon(const QIcon& image, const QIcon& mark);

} // namespace cloneeditor
