# The game's folders in layer order, bottom to top. A folder may include and
# call only itself, the folders below it and the engine; a lower folder that
# must reach a higher one goes through a hook table that the higher one fills
# (MatchHooks, CourtHooks, PresentationLinks, ...).
#   data          saved records and the catalogue counts they are keyed by
#   services      sound, the log, the host bridge's settings
#   match         the rules and the match state kept in statics
#   physics       court, ball, flights, aiming and stroke planners
#   players       both players' movement, the opponent model, animation
#   rally         serve and stroke sequences, the stroke event, the match scene
#   menus         the menu screens and the World Tour
#   presentation  the in-match HUD, overlays, camera and training
#   store         catalogue, store screens, coins and dress-up
#   content       the composition root: builds every scene and wires it
set(BASELINE_GAME_LAYERS data services match physics players rally menus presentation store content)
