#pragma once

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
