#pragma once
// While a write transaction is open (db/Connection holds and releases), the boxes and notices of
// common/messages are kept and shown in order when the last hold ends, so that no box waits for
// the user while other PCs wait for the books. A question cannot wait for its answer: it is asked
// at once. Per thread; holds nest.
void holdMessages();
void releaseMessages();
// The holds open on this thread.
int messageHolds();
