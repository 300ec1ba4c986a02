#pragma once
// Stand-ins for the knights pack (with its "Snow/" variants) and the two animal packs: boxes of each piece's
// footprint at the packs' template and material paths, coloured so that a village reads at a glance (paths and
// walls stone grey, timber brown, plaster pale, roofs red, water blue, snow variants whitened). A template's root
// carries an empty renderer for the material a builder gives it. The dressed animals carry the body at child 1
// with the magic overlay (1/1, hidden) and spots (1/2, hidden), and antlers and fangs under their head bones.
void RegisterVillageStandIns();
