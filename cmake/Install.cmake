# The program looks for its content in ../share/quayside/content, so any prefix will do.
install(TARGETS quayside DESTINATION bin)
install(DIRECTORY ${CONTENT_OUTPUT}/ DESTINATION share/quayside/content PATTERN *.d EXCLUDE)
install(FILES packaging/org.quayside.game.desktop DESTINATION share/applications)
install(FILES ${CONTENT_OUTPUT}/art/Icon.0.png DESTINATION share/icons/hicolor/256x256/apps RENAME org.quayside.game.png)
