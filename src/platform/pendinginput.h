#pragma once

// Whether the user has pressed a key or a mouse button while the program was
// busy, asked between two steps of a long job (a print run) that handles no
// events of its own.
//
// Qt cannot peek at its queue, so the check delivers what is waiting: the
// pending events are processed with a filter in place that takes every key
// press and mouse-button press away from the windows and notes it. The
// windows stay inert to the user during the job (a click cannot press a
// button of a window that is busy printing), while they still repaint; no
// timer runs meanwhile, as it would not while the job works. Key
// presses are held back from the shortcuts too, so that a mnemonic typed
// meanwhile runs no command. Releases pass: without their press they do
// nothing, and the release of the key that confirmed the print dialog must
// not count as a wish to stop.
bool userInputPending();
