/*
 * Trvo standard script: the few browser functions the site scripts use that
 * older browsers lack.
 */
(function () {
    'use strict';
    if (window.NodeList && !NodeList.prototype.forEach) {
        NodeList.prototype.forEach = Array.prototype.forEach;
    }
    if (window.Element && !Element.prototype.matches) {
        Element.prototype.matches = Element.prototype.msMatchesSelector ||
            Element.prototype.webkitMatchesSelector;
    }
    if (window.Element && !Element.prototype.closest) {
        Element.prototype.closest = function (selector) {
            var element = this;
            while (element && element.nodeType === 1) {
                if (element.matches(selector)) {
                    return element;
                }
                element = element.parentElement || element.parentNode;
            }
            return null;
        };
    }
}());
