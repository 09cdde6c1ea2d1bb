/*
 * Trvo site search worker: reads the site's search index at the first query
 * and answers each query with the matching pages. The pages do not name the
 * index's version, which changes with the words of every page: the worker
 * asks the server for the index each time it starts (once per page opened),
 * and the browser uses its own copy only when the server says it is still
 * the current one. A load that failed is tried again at the next query.
 * Message in: {id, index_url, query}; message out: {id, results} or
 * {id, error}.
 */
/* global importScripts, KalvenorFtSearch */
importScripts('kalvenor_ft_search.js');

var loadedUrl = null;
var loading = null;

function loadIndex(url) {
    if (loading === null || loadedUrl !== url) {
        var attempt = fetch(url, {cache: 'no-cache', credentials: 'same-origin'}).then(function (response) {
            if (!response.ok) {
                throw new Error('index not found');
            }
            return response.json();
        });
        attempt.catch(function () {
            if (loading === attempt) {
                loading = null;
            }
        });
        loadedUrl = url;
        loading = attempt;
    }
    return loading;
}

self.onmessage = function (event) {
    var data = event.data || {};
    loadIndex(String(data.index_url)).then(function (index) {
        self.postMessage({id: data.id, results: KalvenorFtSearch.search(index, data.query)});
    }).catch(function (error) {
        self.postMessage({id: data.id, error: String(error && error.message)});
    });
};
