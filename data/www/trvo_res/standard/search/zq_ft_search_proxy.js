/*
 * Trvo site search: runs the queries in the search worker, which is started
 * on the first query. ZqFtSearchProxy.search(settings, query, done) calls
 * done(results) with the matching pages, or done(null) when the search
 * could not run.
 */
var ZqFtSearchProxy = (function () {
    'use strict';

    var worker = null;
    var nextId = 1;
    var waiting = {};

    function answer(event) {
        var data = event.data || {};
        var done = waiting[data.id];
        delete waiting[data.id];
        if (done) {
            done(data.error ? null : data.results);
        }
    }

    function failAll() {
        var all = waiting;
        waiting = {};
        for (var id in all) {
            if (Object.prototype.hasOwnProperty.call(all, id)) {
                all[id](null);
            }
        }
    }

    function start(settings) {
        if (!worker) {
            worker = new Worker(settings.js_worker + '?v=' + encodeURIComponent(settings.hash_js || ''));
            worker.onmessage = answer;
            worker.onerror = failAll;
        }
        return worker;
    }

    return {
        search: function (settings, query, done) {
            var id = nextId++;
            waiting[id] = done;
            try {
                start(settings).postMessage({
                    id: id,
                    index_url: settings.json_index,
                    query: query
                });
            } catch (error) {
                delete waiting[id];
                done(null);
            }
        }
    };
}());
