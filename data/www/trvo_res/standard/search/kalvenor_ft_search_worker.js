/*
 * Trvo site search worker: reads the site's search index once per index
 * version ("hash_database") and answers each query with the matching pages.
 * Message in: {id, index_url, hash, query}; message out: {id, results} or
 * {id, error}.
 */
/* global importScripts, KalvenorFtSearch */
importScripts('kalvenor_ft_search.js');

var loadedHash = null;
var loadedIndex = null;

function loadIndex(url, hash) {
    if (loadedIndex !== null && loadedHash === hash) {
        return loadedIndex;
    }
    var request = new XMLHttpRequest();
    request.open('GET', url + (url.indexOf('?') < 0 ? '?' : '&') + 'v=' + encodeURIComponent(hash), false);
    request.send(null);
    if (request.status !== 200 && request.status !== 0) {
        throw new Error('index not found');
    }
    loadedIndex = JSON.parse(request.responseText);
    loadedHash = hash;
    return loadedIndex;
}

self.onmessage = function (event) {
    var data = event.data || {};
    try {
        var index = loadIndex(String(data.index_url), String(data.hash));
        self.postMessage({id: data.id, results: KalvenorFtSearch.search(index, data.query)});
    } catch (error) {
        self.postMessage({id: data.id, error: String(error && error.message)});
    }
};
