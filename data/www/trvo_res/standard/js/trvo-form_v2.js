/*
 * Trvo standard script of the second-generation forms.
 * TrvoFormV2.init(settings) gets the settings of the page's forms, keyed by
 * form identifier: the script's url, and the texts the page shows in its own
 * language: the success message, the preview or warning message shown
 * instead of posting, the answers to a refused or failed send and the label
 * of the answer's close button.
 * TrvoFormV2.send(form) posts the inputs of the form (those marked with its
 * identifier) to its script and shows the answer; the send button then
 * carries data-trvo-form-state "sending", "sent" or "error", and refuses
 * clicks (aria-disabled) while a send runs. After a success the inputs are
 * emptied, and the form stays sent until the visitor changes one of its
 * inputs: a click on its button meanwhile shows the success again and sends
 * nothing.
 * TrvoFormV2.clickFile(name) opens the file chooser of a file input;
 * TrvoFormV2.changeInputFile(name) refuses a file over its data-max-upload.
 * The answer is shown in one box fixed in the window, as text, never as
 * markup, until the visitor closes it: at the top of the window, or at its
 * bottom while the top would hide the input the browser points at. The
 * texts a server answers are never shown: a refusal of the site's own
 * script is told by its reason, anything else as a failed send.
 * TrvoFormV2.pointAt(input), TrvoFormV2.emptyInputs(inputs) and
 * TrvoFormV2.failureText(settings, reply) serve the classic forms' script as
 * well.
 */
var TrvoFormV2 = (function () {
    'use strict';
    var forms = {};
    var sending = {};
    // The forms sent with success whose inputs the visitor has not changed since.
    var sent = {};
    var opening = false;
    var REFUSAL = /^Invalid message ! \((.*)\)$/;
    // The room between the answer box and the input it keeps in sight.
    var CLEARANCE = 8;
    // The settings' text for a reason the site's script refuses a post; any
    // other reason is a value the script does not take.
    var REFUSALS = {
        'mandatory constraint' : 'mandatory_message',
        'file size constraint' : 'file_size_message',
        'request too large' : 'file_size_message',
        'upload failed' : 'failure_message'
    };

    function settingsOf(form) {
        return Object.prototype.hasOwnProperty.call(forms, form) ? forms[form] : null;
    }

    // A text of the form's settings; the failure message when it has none.
    function textOf(settings, key) {
        return (settings && (settings[key] || settings.failure_message)) || '';
    }

    function inputsOf(form) {
        return Array.prototype.filter.call(document.querySelectorAll('.trvo-form-input'), function (input) {
            return input.getAttribute('data-uuid-form') === form;
        });
    }

    function buttonsOf(form) {
        var call = "TrvoFormV2.send('" + form + "')";
        return Array.prototype.filter.call(document.querySelectorAll('[onclick]'), function (element) {
            return element.getAttribute('onclick').indexOf(call) >= 0;
        });
    }

    // The state its buttons show; none (null) as the page first showed them.
    function setState(form, state) {
        sending[form] = state === 'sending';
        sent[form] = state === 'sent';
        buttonsOf(form).forEach(function (button) {
            if (state) {
                button.setAttribute('data-trvo-form-state', state);
            } else {
                button.removeAttribute('data-trvo-form-state');
            }
            if (sending[form]) {
                button.setAttribute('aria-disabled', 'true');
            } else {
                button.removeAttribute('aria-disabled');
            }
        });
    }

    function hideBox() {
        var box = document.getElementById('trvo-form-message');
        if (box) {
            box.hidden = true;
        }
    }

    function onKey(event) {
        if (event.key === 'Escape' || event.key === 'Esc') {
            hideBox();
        }
    }

    // The page's one answer box, made on first use.
    function answerBox() {
        var box = document.getElementById('trvo-form-message');
        if (box) {
            return box;
        }
        box = document.createElement('div');
        box.id = 'trvo-form-message';
        var text = document.createElement('span');
        text.className = 'trvo-form-message-text';
        var close = document.createElement('button');
        close.type = 'button';
        close.className = 'trvo-form-message-close';
        close.textContent = '\u00d7';
        close.addEventListener('click', hideBox);
        box.appendChild(text);
        box.appendChild(close);
        document.body.appendChild(box);
        document.addEventListener('keydown', onKey);
        return box;
    }

    // Keeps the page's answer box, when it shows, off the input (and off the
    // browser's hint, which shows below it): at the top of the window when
    // it ends above the input, else at the bottom.
    function keepClear(input) {
        var box = document.getElementById('trvo-form-message');
        if (!box || box.hidden) {
            return;
        }
        box.classList.remove('trvo-form-message-bottom');
        if (input && box.getBoundingClientRect().bottom + CLEARANCE > input.getBoundingClientRect().top) {
            box.classList.add('trvo-form-message-bottom');
        }
    }

    // Shows the answer; with an input, kept off it.
    function show(form, text, success, input) {
        var box = answerBox();
        var close = box.querySelector('.trvo-form-message-close');
        var label = textOf(settingsOf(form), 'close_label');
        box.className = 'trvo-form-message ' + (success ? 'trvo-form-message-success' : 'trvo-form-message-error');
        box.setAttribute('role', success ? 'status' : 'alert');
        box.setAttribute('data-uuid-form', form);
        box.querySelector('.trvo-form-message-text').textContent = text;
        close.setAttribute('aria-label', label);
        close.title = label;
        box.hidden = false;
        keepClear(input);
    }

    // What the visitor is told of a failed answer: the reason of a refusal
    // of the site's script, else that the form was not sent.
    function failureText(settings, reply) {
        var refusal = reply && typeof reply.message === 'string' ? REFUSAL.exec(reply.message) : null;
        if (!refusal) {
            return textOf(settings, 'failure_message');
        }
        return textOf(settings, REFUSALS[refusal[1]] || 'invalid_message');
    }

    function fileInput(name) {
        return Array.prototype.filter.call(document.querySelectorAll('input[type=file]'), function (input) {
            return input.name === name;
        })[0] || null;
    }

    // The form's values as the form's script reads them: one value per
    // name, a file under its input's name, only the checked choices.
    function formData(inputs) {
        var data = new FormData();
        inputs.forEach(function (input) {
            if (!input.name) {
                return;
            }
            if (input.type === 'file') {
                if (input.files && input.files.length > 0) {
                    data.append(input.name, input.files[0]);
                }
            } else if (input.type === 'checkbox' || input.type === 'radio') {
                if (input.checked) {
                    data.append(input.name, input.value);
                }
            } else {
                data.append(input.name, input.value);
            }
        });
        return data;
    }

    // Points the visitor at an input left invalid as the browser does (a
    // file input lies unseen over its upload bar), once the input is in the
    // middle of the window: the browser would take it to the window's edge,
    // where the answer box shows.
    function pointAt(input) {
        if (input.scrollIntoView) {
            input.scrollIntoView({block: 'center', inline: 'nearest'});
        }
        input.reportValidity();
        keepClear(input);
    }

    // Points the visitor at the first input left invalid and tells why;
    // false when every input is valid.
    function reportInvalid(form, settings, inputs) {
        var invalid = inputs.filter(function (input) {
            return input.checkValidity && !input.checkValidity();
        })[0];
        if (!invalid) {
            return false;
        }
        pointAt(invalid);
        show(form, textOf(settings, invalid.validity.valueMissing ? 'mandatory_message' : 'invalid_message'), false,
             invalid);
        return true;
    }

    function send(form) {
        var settings = settingsOf(form);
        if (!settings || sending[form]) {
            return false;
        }
        // The emptied inputs of a form just sent are not the visitor's
        // answer to a new form: the success still holds.
        if (sent[form]) {
            show(form, settings.success_message, true);
            return false;
        }
        if (settings.preview_message) {
            show(form, settings.preview_message, false);
            return false;
        }
        if (settings.warning_message) {
            show(form, settings.warning_message, false);
            return false;
        }
        var inputs = inputsOf(form);
        if (reportInvalid(form, settings, inputs)) {
            return false;
        }
        setState(form, 'sending');
        hideBox();
        fetch(settings.url, {method: 'POST', body: formData(inputs), credentials: 'same-origin'})
            .then(function (response) {
                // A host's own refusal (a request too large, a server error)
                // is no JSON.
                return response.text().then(function (text) {
                    try {
                        return JSON.parse(text);
                    } catch (error) {
                        return null;
                    }
                });
            })
            .then(function (reply) {
                if (reply && reply.success === true) {
                    setState(form, 'sent');
                    emptyInputs(inputs);
                    show(form, settings.success_message, true);
                } else {
                    setState(form, 'error');
                    show(form, failureText(settings, reply), false);
                }
            })
            .catch(function () {
                setState(form, 'error');
                show(form, textOf(settings, 'failure_message'), false);
            });
        return false;
    }

    function clickFile(name) {
        // The chooser's own click reaches the input's container again.
        if (opening) {
            return;
        }
        var input = fileInput(name);
        if (input) {
            opening = true;
            input.click();
            opening = false;
        }
    }

    // The upload bar's text of a file input: the chosen file's name, else
    // the size limit it shows as placeholder.
    function fileLabelOf(input) {
        return input.parentNode ? input.parentNode.querySelector('.trvo-input-field-label') : null;
    }

    function placeholderOf(input) {
        var label = fileLabelOf(input);
        return label ? label.getAttribute('data-label-placeholder') : '';
    }

    // Clears a file input's choice; its bar shows the placeholder again.
    function clearFile(input, state) {
        var label = fileLabelOf(input);
        input.value = '';
        if (state) {
            input.setAttribute('data-trvo-file-state', state);
        } else {
            input.removeAttribute('data-trvo-file-state');
        }
        if (label) {
            label.textContent = placeholderOf(input);
        }
    }

    // Puts the inputs back as the page first showed them: texts empty,
    // choices as first offered, no file chosen.
    function emptyInputs(inputs) {
        inputs.forEach(function (input) {
            if (input.type === 'checkbox' || input.type === 'radio') {
                input.checked = input.defaultChecked;
            } else if (input.type === 'file') {
                clearFile(input, null);
            } else if (input.options) {
                Array.prototype.forEach.call(input.options, function (option) {
                    option.selected = option.defaultSelected;
                });
            } else {
                input.value = input.defaultValue;
            }
        });
    }

    // A change of an input of a sent form makes it a new form to send; the
    // success it showed is over.
    function onInputChange(event) {
        var input = event.target;
        if (!input || !input.classList || !input.classList.contains('trvo-form-input')) {
            return;
        }
        var form = input.getAttribute('data-uuid-form');
        if (!sent[form]) {
            return;
        }
        setState(form, null);
        var box = document.getElementById('trvo-form-message');
        if (box && box.getAttribute('data-uuid-form') === form &&
            box.classList.contains('trvo-form-message-success')) {
            hideBox();
        }
    }

    function changeInputFile(name) {
        var input = fileInput(name);
        if (!input || !input.files || input.files.length === 0) {
            return true;
        }
        var limit = parseInt(input.getAttribute('data-max-upload'), 10);
        var file = input.files[0];
        if (limit > 0 && file.size > limit) {
            clearFile(input, 'refused');
            var form = input.getAttribute('data-uuid-form');
            show(form, textOf(settingsOf(form), 'file_size_message') + ' ' + placeholderOf(input), false, input);
            return false;
        }
        var label = fileLabelOf(input);
        input.setAttribute('data-trvo-file-state', 'chosen');
        if (label) {
            label.textContent = file.name;
        }
        return true;
    }

    document.addEventListener('input', onInputChange, true);
    document.addEventListener('change', onInputChange, true);

    return {
        init: function (settings) {
            forms = settings || {};
            return forms;
        },
        settings: settingsOf,
        send: send,
        clickFile: clickFile,
        changeInputFile: changeInputFile,
        pointAt: pointAt,
        failureText: failureText,
        emptyInputs: emptyInputs
    };
}());
