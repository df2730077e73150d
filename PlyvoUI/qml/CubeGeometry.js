// SPDX-License-Identifier: MIT
// Geometry of the view cube (edge 8, centred at the origin, y up) and the
// camera pose that each of its pieces stands for.
.pragma library

// Camera poses of the pieces, by type (1 corner, 2 edge, 3 face) and id.
var poses = {
    "1:1": { position: [-16, 16, 16], up: [0.4, 0.8, -0.4] },
    "1:2": { position: [-16, 16, -16], up: [0.4, 0.8, 0.4] },
    "1:3": { position: [16, 16, -16], up: [-0.4, 0.8, 0.4] },
    "1:4": { position: [16, 16, 16], up: [-0.4, 0.8, -0.4] },
    "1:5": { position: [-16, -16, 16], up: [-0.4, 0.8, 0.4] },
    "1:6": { position: [-16, -16, -16], up: [-0.4, 0.8, -0.4] },
    "1:7": { position: [16, -16, -16], up: [0.4, 0.8, -0.4] },
    "1:8": { position: [16, -16, 16], up: [0.4, 0.8, 0.4] },
    "2:1": { position: [-20, 20, 0], up: [0.8, 0.8, 0] },
    "2:2": { position: [20, -20, 0], up: [0.8, 0.8, 0] },
    "2:3": { position: [20, 20, 0], up: [-0.8, 0.8, 0] },
    "2:4": { position: [-20, -20, 0], up: [-0.8, 0.8, 0] },
    "2:5": { position: [0, 20, -20], up: [0, 0.8, 0.8] },
    "2:6": { position: [0, -20, 20], up: [0, 0.8, 0.8] },
    "2:7": { position: [0, -20, -20], up: [0, 0.8, -0.8] },
    "2:8": { position: [0, 20, 20], up: [0, 0.8, -0.8] },
    "2:9": { position: [20, 0, 20], up: [0, 1, 0] },
    "2:10": { position: [-20, 0, -20], up: [0, 1, 0] },
    "2:11": { position: [20, 0, -20], up: [0, 1, 0] },
    "2:12": { position: [-20, 0, 20], up: [0, 1, 0] },
    "3:1": { position: [0, 30, 0], up: [0, 0, -1] },
    "3:2": { position: [0, 0, 30], up: [0, 1, 0] },
    "3:3": { position: [0, -30, 0], up: [0, 0, -1] },
    "3:4": { position: [0, 0, -30], up: [0, 1, 0] },
    "3:5": { position: [-30, 0, 0], up: [0, 1, 0] },
    "3:6": { position: [30, 0, 0], up: [0, 1, 0] }
};

// Outward direction (signs of x, y, z) of every corner and edge piece.
var cornerIds = {
    "-1,1,1": 1, "-1,1,-1": 2, "1,1,-1": 3, "1,1,1": 4,
    "-1,-1,1": 5, "-1,-1,-1": 6, "1,-1,-1": 7, "1,-1,1": 8
};
var edgeIds = {
    "-1,1,0": 1, "1,-1,0": 2, "1,1,0": 3, "-1,-1,0": 4,
    "0,1,-1": 5, "0,-1,1": 6, "0,-1,-1": 7, "0,1,1": 8,
    "1,0,1": 9, "-1,0,-1": 10, "1,0,-1": 11, "-1,0,1": 12
};

// The faces as turns of the top face: id, axis ("x" or "z") and angle.
// Positive angles turn y towards z about x and x towards y about z.
var faceTurns = [
    { id: 1, axis: "x", angle: 0 },     // top
    { id: 2, axis: "x", angle: 90 },    // front
    { id: 3, axis: "x", angle: 180 },   // bottom
    { id: 4, axis: "x", angle: 270 },   // back
    { id: 5, axis: "z", angle: 90 },    // left
    { id: 6, axis: "z", angle: 270 }    // right
];

function turn(p, axis, angle) {
    var r = angle * Math.PI / 180;
    var c = Math.round(Math.cos(r) * 1e6) / 1e6;
    var s = Math.round(Math.sin(r) * 1e6) / 1e6;
    if (axis === "x")
        return [p[0], p[1] * c - p[2] * s, p[1] * s + p[2] * c];
    return [p[0] * c - p[1] * s, p[0] * s + p[1] * c, p[2]];
}

function sign(v) {
    return v > 1e-6 ? 1 : (v < -1e-6 ? -1 : 0);
}

// Two triangles of the top face's square from (a0, b0) to (a1, b1) on the
// x and z axes, outward normal +y, texture u along x and v along z (the
// centre square spans 0 to 1), as rows of position, normal, uv.
function topSquare(a0, b0, a1, b1) {
    function uv(a, b) { return [(a + 3) / 6, (b + 3) / 6]; }
    var corners = [[a0, b1], [a1, b0], [a0, b0], [a0, b1], [a1, b1], [a1, b0]];
    var rows = [];
    for (var i = 0; i < corners.length; ++i) {
        var a = corners[i][0], b = corners[i][1];
        rows.push({ p: [a, 4, b], n: [0, 1, 0], t: uv(a, b) });
    }
    return rows;
}

function flatten(rows, axis, angle) {
    var out = [];
    for (var i = 0; i < rows.length; ++i) {
        var p = turn(rows[i].p, axis, angle);
        var n = turn(rows[i].n, axis, angle);
        out.push(p[0], p[1], p[2], n[0], n[1], n[2], rows[i].t[0], rows[i].t[1]);
    }
    return out;
}

var cache = null;

// Every piece: { type, id, key, direction, vertices } where vertices holds
// 8 floats a vertex (position, normal, texture coordinate).
function pieces() {
    if (cache)
        return cache;
    var byKey = {};
    var list = [];
    function piece(type, id) {
        var key = type + ":" + id;
        if (!byKey[key]) {
            byKey[key] = { type: type, id: id, key: key, vertices: [] };
            list.push(byKey[key]);
        }
        return byKey[key];
    }
    // Squares of the top face: centre, strips and corners, by their range.
    var spans = [[-4, -3], [-3, 3], [3, 4]];
    for (var f = 0; f < faceTurns.length; ++f) {
        var ft = faceTurns[f];
        for (var i = 0; i < 3; ++i) {
            for (var j = 0; j < 3; ++j) {
                var a0 = spans[i][0], a1 = spans[i][1], b0 = spans[j][0], b1 = spans[j][1];
                var rows = topSquare(a0, b0, a1, b1);
                var target;
                if (i === 1 && j === 1) {
                    target = piece(3, ft.id);
                } else {
                    // The square's outward direction: its centre pushed to the surface.
                    var centre = [(a0 + a1) / 2, 4, (b0 + b1) / 2];
                    var d = turn(centre, ft.axis, ft.angle);
                    var dir = [sign(Math.abs(d[0]) > 3 ? d[0] : 0), sign(Math.abs(d[1]) > 3 ? d[1] : 0),
                               sign(Math.abs(d[2]) > 3 ? d[2] : 0)];
                    var key = dir.join(",");
                    if (i !== 1 && j !== 1)
                        target = piece(1, cornerIds[key]);
                    else
                        target = piece(2, edgeIds[key]);
                }
                var flat = flatten(rows, ft.axis, ft.angle);
                for (var k = 0; k < flat.length; ++k)
                    target.vertices.push(flat[k]);
            }
        }
    }
    list.sort(function(x, y) { return x.type !== y.type ? x.type - y.type : x.id - y.id; });
    cache = list;
    return list;
}

// The centre of a piece (mean of its vertex positions), for placing the pointer.
function centre(piece) {
    var sum = [0, 0, 0];
    var n = piece.vertices.length / 8;
    for (var i = 0; i < piece.vertices.length; i += 8) {
        sum[0] += piece.vertices[i];
        sum[1] += piece.vertices[i + 1];
        sum[2] += piece.vertices[i + 2];
    }
    return [sum[0] / n, sum[1] / n, sum[2] / n];
}
