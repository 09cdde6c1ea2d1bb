/*
 * Trvo site search: the matching of a query against the site's search index,
 * shared by the page and the search worker. The index holds the searchable
 * pages ("map_targets": title, url), the words in the form the editor
 * writes them ("map_words": lower case, accents removed) and, per word, the
 * positions of the pages holding it ("index_words"). A page matches when
 * every word of the query is one of its words or the start of one.
 */
var KalvenorFtSearch = (function () {
    'use strict';

    // Everything but letters, digits and "_" separates words.
    var SEPARATORS = /[\s!-\/:-@\[-\^`{-~\u00a0-\u00bf\u00d7\u00f7\u2000-\u206f\u2190-\u2bff\u3000-\u303f\ufe30-\ufe4f\uff00-\uff0f]+/;
    // Combining marks, once letters are decomposed.
    var MARKS = /[\u0300-\u036f\u1ab0-\u1aff\u1dc0-\u1dff\u20d0-\u20ff\ufe20-\ufe2f]/g;

    function normalizeWord(word) {
        var text = word.toLowerCase();
        if (text.normalize) {
            text = text.normalize('NFD').replace(MARKS, '').normalize('NFC');
        }
        return text;
    }

    function splitQuery(query) {
        var parts = String(query || '').split(SEPARATORS);
        var words = [];
        for (var i = 0; i < parts.length; i++) {
            var word = normalizeWord(parts[i]);
            if (word.length && words.indexOf(word) < 0) {
                words.push(word);
            }
        }
        return words;
    }

    // The positions of the pages holding a word that begins with the prefix.
    function pagesOfPrefix(index, prefix) {
        var pages = {};
        var words = index.map_words || [];
        for (var i = 0; i < words.length; i++) {
            if (String(words[i]).indexOf(prefix) === 0) {
                var targets = (index.index_words || [])[i] || [];
                for (var j = 0; j < targets.length; j++) {
                    pages[targets[j]] = true;
                }
            }
        }
        return pages;
    }

    // The pages (title and url, in the index's order) holding every word.
    function search(index, query) {
        var words = splitQuery(query);
        var targets = index.map_targets || [];
        if (!words.length) {
            return [];
        }
        var sets = [];
        for (var i = 0; i < words.length; i++) {
            sets.push(pagesOfPrefix(index, words[i]));
        }
        var results = [];
        for (var t = 0; t < targets.length; t++) {
            var everyWord = true;
            for (var k = 0; k < sets.length && everyWord; k++) {
                everyWord = sets[k][t] === true;
            }
            if (everyWord) {
                results.push({title: String(targets[t].title), url: String(targets[t].url)});
            }
        }
        return results;
    }

    return {
        splitQuery: splitQuery,
        search: search
    };
}());
