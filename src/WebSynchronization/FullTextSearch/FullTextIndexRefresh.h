#pragma once

class BasePage;
class Project;

// Brings the site-search words of the project up to date: one index sync
// instance per active language (those of languages no longer active
// dropped), and every page and template language whose texts changed since
// the last pass indexed again; with projectTexts, the project's localized
// site messages too. Each language indexed again gets a fresh update id,
// so that the run writes its search index file again. Documents indexed by
// an older word rule are all indexed again, once.
//
// Runs on the caller's worker thread while the editor leaves the project
// alone; it reads and writes the project documents without lock.
void syncFullTextIndex(Project *project, bool projectTexts);

// Marks for the site search every active language of the document whose
// words differ from those its index holds, whichever language the editor
// shows: the languages a change altered are found from the document itself,
// so that a paste, a removal, an undo or an edit made in any language marks
// each of them. A language already waiting is not read again.
void markChangedFullTextLanguages(BasePage *page);
