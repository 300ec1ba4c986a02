#pragma once
// Placeholder templates for the asset series' resource paths: box people with an animator and a bone tree,
// attachments, weapons, effects with a particle system at the root (recoloured as their colour rows say), the
// bow and torch pack and the "Animations/Human" controller. Each is built on its first load through a resource
// provider; a path no asset lives at still gives nothing.
void RegisterCatalogueStandIns();
