#pragma once

class PageResponsiveData;
class QFormLayout;
class QSpinBox;

// Adds to the form the row editing a page's height on the screen of the
// record: "Page height (<screen>)" ("label_title_page_height"), the heights
// a user can give a page ("edit_height_page"), showing the record's height. The spin
// box belongs to the form's widget.
QSpinBox *addPageHeightRow(QFormLayout *form, const PageResponsiveData &record);
