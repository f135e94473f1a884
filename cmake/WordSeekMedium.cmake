# The installation medium (target `medium`): build/medium/wordseek-VERSION/
# with the launcher, setup, the manual and the program folder side by side,
# and build/medium/wordseek-VERSION.tar.gz of it.
set(WORDSEEK_MEDIUM_NAME wordseek-1.0.0)
set(WORDSEEK_MEDIUM_DIR ${CMAKE_BINARY_DIR}/medium/${WORDSEEK_MEDIUM_NAME})
set(WORDSEEK_MEDIUM_TARBALL ${CMAKE_BINARY_DIR}/medium/${WORDSEEK_MEDIUM_NAME}.tar.gz)

set(medium_programs WordSeek WordBook SpeechHost wslookup Install)
set(medium_ready TRUE)
foreach(program ${medium_programs})
  if(NOT TARGET ${program})
    set(medium_ready FALSE)
  endif()
endforeach()

# The manual's PDF is made when the converter is there; the HTML always is.
find_program(WORDSEEK_WEASYPRINT weasyprint)
if(NOT WORDSEEK_WEASYPRINT)
  set(WORDSEEK_WEASYPRINT "")
endif()

if(medium_ready)
  add_custom_target(medium
    COMMAND sh ${CMAKE_SOURCE_DIR}/install/medium/make-medium.sh ${WORDSEEK_BIN_DIR} ${CMAKE_SOURCE_DIR}
            ${WORDSEEK_MEDIUM_DIR} ${WORDSEEK_MEDIUM_TARBALL} "${WORDSEEK_WEASYPRINT}"
    COMMENT "Making the installation medium"
    VERBATIM)
  add_dependencies(medium ${medium_programs} wordseek_data)

  # Unpacked into a scratch folder and installed into a scratch home; the
  # test makes the medium itself, so it always checks the current build.
  add_test(NAME install.medium_unpacked_and_installed
    COMMAND sh ${CMAKE_SOURCE_DIR}/install/medium/medium_test.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR}
            ${WORDSEEK_MEDIUM_TARBALL} ${CMAKE_BINARY_DIR}/test-tmp/medium)
  set_property(TEST install.medium_unpacked_and_installed APPEND PROPERTY ENVIRONMENT "${WORDSEEK_LSAN_ENV}")
  set_tests_properties(install.medium_unpacked_and_installed PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 300 RESOURCE_LOCK x_display)
endif()
