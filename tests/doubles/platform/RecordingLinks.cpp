/*
 * Installs itself as the link service while alive, then restores the previous one.
 */
#include "RecordingLinks.h"

RecordingLinks::RecordingLinks() : previous(setLinkService(this)) {}

RecordingLinks::~RecordingLinks() { setLinkService(previous); }
