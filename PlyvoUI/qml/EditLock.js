// SPDX-License-Identifier: MIT
// Writing to the host's transform objects from the editing panels: the host
// object is locked (its block method called with true, then false) around a
// write, the panel's fields are flagged (bSignalsBlcked) while they are
// loaded, and an edit that does not change a value at two decimals is
// dropped.
//
//   import "EditLock.js" as EditLock
.pragma library
.import "RealValue.js" as RealValue

// Whether the host object has every member named; one log line for the
// first one missing.
function has(owner, host, members) {
    if (!host) {
        console.log(owner + ": no host object; nothing written")
        return false
    }
    for (var i = 0; i < members.length; ++i) {
        if (host[members[i]] === undefined || host[members[i]] === null) {
            console.log(owner + ": the host object has no " + members[i] + "; nothing written")
            return false
        }
    }
    return true
}

function flag(fields, on) {
    for (var i = 0; i < fields.length; ++i)
        fields[i].bSignalsBlcked = on
}

// Runs work between lock and unlock (and, with fields, between flag and
// unflag). A failing write is logged; the object is unlocked and the fields
// unflagged in any case.
function locked(owner, host, lockName, work, fields) {
    host[lockName](true)
    if (fields)
        flag(fields, true)
    try {
        work()
    } catch (e) {
        console.log(owner + ": writing to the host object failed: " + e)
    } finally {
        if (fields)
            flag(fields, false)
        host[lockName](false)
    }
}

// Runs work between flag and unflag, without a lock (a refresh).
function flagged(owner, fields, work) {
    flag(fields, true)
    try {
        work()
    } catch (e) {
        console.log(owner + ": reading the host object failed: " + e)
    } finally {
        flag(fields, false)
    }
}

// Reconnects handler to host[signalName] so that it is connected exactly
// once; the old object (if another) loses it. Returns the object now bound.
function reconnect(owner, oldHost, host, signalName, handler) {
    if (oldHost && oldHost !== host)
        drop(oldHost, signalName, handler)
    if (!host)
        return null
    var sig = host[signalName]
    if (!sig || typeof sig.connect !== "function") {
        console.log(owner + ": the host object has no signal " + signalName)
        return host
    }
    drop(host, signalName, handler)
    try {
        sig.connect(handler)
    } catch (e) {
        console.log(owner + ": cannot connect to " + signalName + ": " + e)
    }
    return host
}

function drop(host, signalName, handler) {
    var sig = host ? host[signalName] : undefined
    if (!sig || typeof sig.disconnect !== "function")
        return
    try {
        sig.disconnect(handler)
    } catch (e) {
        // not connected
    }
}

function sameAtTwo(a, b) {
    return RealValue.format(a, 2) === RealValue.format(b, 2)
}

// The number a field holds, NaN when it holds none.
function valueOf(field) {
    var v = RealValue.toReal(field.realValue)
    return isFinite(v) ? v : NaN
}
